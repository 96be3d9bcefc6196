/*
 * Cairo encodes the canvas and hands over the file in chunks, which are joined in a string.
 */
#include "runtime/draw/Png.h"

#include "runtime/draw/Cairo.h"

namespace tovarin {

std::string encodePng(const Canvas& canvas) {
    // Captures nothing, so that it converts to the C callback.
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    cairo_surface_write_to_png_stream(cairoSurface(canvas).get(), append, &bytes);
    return bytes;
}

} // namespace tovarin
