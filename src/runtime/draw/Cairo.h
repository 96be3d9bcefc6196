/*
 * Wraps Cairo's surfaces and contexts in owning pointers that release them by Cairo's own calls.
 */
#pragma once

#include "platform/Screen.h"

#include <cairo.h>

#include <memory>

namespace tovarin {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Lets Cairo work on a canvas's own pixels.
inline CairoSurface cairoSurface(const Canvas& canvas) {
    // Cairo wants the stride in bytes. It copies no pixels, so the canvas's memory must outlive
    // the surface.
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.pixels),
                                                CAIRO_FORMAT_ARGB32, canvas.size.width, canvas.size.height,
                                                canvas.stride * static_cast<int>(sizeof(Pixel))),
            cairo_surface_destroy};
}

inline CairoContext cairoContext(const Canvas& canvas) {
    // The context holds its own reference, so the surface lives on after this temporary pointer
    // lets go.
    return {cairo_create(cairoSurface(canvas).get()), cairo_destroy};
}

} // namespace tovarin
