/*
 * Draws a recording as a picture with time across and decibels up. Axes turns seconds and levels
 * into pixels for everything placed on the plot, so the curves, the screens and the marks line up.
 * Later drawing covers earlier: the grid and the screens come first, then the curves from peak to
 * short-term, and the findings on top. The cairo context carries colour and line width from one
 * step to the next, so each step sets what it needs before it draws.
 */
#include "mix/Plot.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace tovarin {

namespace {

// In pixels. The margins leave a plot of 2320 by 720; the deep one at the bottom holds the names
// of the screens and the minutes.
constexpr int WIDTH = 2400, HEIGHT = 900, LEFT = 60, RIGHT = 20, TOP = 20, BOTTOM = 160;
constexpr double LOWEST = -60, HIGHEST = 6;

struct Axes {
    double seconds;
    double x(double at) const { return LEFT + (WIDTH - LEFT - RIGHT) * at / seconds; }
    double y(double decibels) const {
        // Levels outside the range are drawn on its edge and not over the margins. Pixels count
        // downwards, so the highest level is at the top: 0 dB falls at 20 + 720 * 6 / 66, about
        // 85.
        const double clamped = std::clamp(decibels, LOWEST, HIGHEST);
        return TOP + (HEIGHT - TOP - BOTTOM) * (HIGHEST - clamped) / (HIGHEST - LOWEST);
    }
};

// Joins one point a block, placed at the block's start. With no blocks the path is empty and
// nothing is drawn.
void curve(cairo_t* cairo, const Axes& axes, int count, const auto& decibelsAt) {
    for (int block = 0; block < count; ++block) {
        const double x = axes.x(block * BLOCK_SECONDS), y = axes.y(decibelsAt(block));
        block == 0 ? cairo_move_to(cairo, x, y) : cairo_line_to(cairo, x, y);
    }
    cairo_stroke(cairo);
}

} // namespace

bool plotLoudness(const Recording& recording, const std::vector<Finding>& jumps,
                  const std::vector<Finding>& drowned, const std::filesystem::path& png) {
    const auto& power = recording.meter.power;
    const int count = static_cast<int>(power.size());
    // At least a second, so that an empty recording does not make x() divide by zero.
    const Axes axes{std::max(count * BLOCK_SECONDS, 1.0)};
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cairo = context.get();
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    cairo_set_font_size(cairo, 13);

    // A line every 6 dB, full scale and the music's aim marked.
    for (double level = LOWEST; level <= HIGHEST; level += 6) {
        const bool marked = level == 0 || level == -24;
        cairo_set_source_rgb(cairo, marked ? 0.5 : 0.85, marked ? 0.5 : 0.85, marked ? 0.5 : 0.85);
        cairo_move_to(cairo, LEFT, axes.y(level));
        cairo_line_to(cairo, WIDTH - RIGHT, axes.y(level));
        cairo_stroke(cairo);
        cairo_move_to(cairo, 8, axes.y(level) + 4);
        cairo_show_text(cairo, std::to_string(static_cast<int>(level)).c_str());
    }
    // Each screen as a line, and each level named below the plot; popups and cards, which last a moment, are
    // fainter and unnamed.
    std::string lastNamed;
    for (const ScreenChange& change : recording.screens) {
        // A colon marks a level with a popup over it, as screenOf() writes it.
        const bool passing = change.screen.find(':') != std::string::npos || change.screen == "tutorial";
        // The exchange is reached only for screens that are not passing, so a popup does not
        // disturb the last name. In "level3", "level3:taskUp", "level3" the name is written once,
        // at the first.
        const bool named = !passing && change.screen != std::exchange(lastNamed, change.screen);
        const double x = axes.x(change.seconds);
        cairo_set_source_rgb(cairo, passing ? 0.7 : 0.2, passing ? 0.85 : 0.55, passing ? 0.7 : 0.2);
        cairo_move_to(cairo, x, TOP);
        cairo_line_to(cairo, x, HEIGHT - BOTTOM);
        cairo_stroke(cairo);
        if (!named)
            continue;
        // The turn that makes the name read downwards would tilt all later drawing if it were not
        // undone.
        cairo_save(cairo);
        cairo_move_to(cairo, x + 4, HEIGHT - BOTTOM + 8);
        cairo_rotate(cairo, M_PI / 2);
        cairo_show_text(cairo, change.screen.c_str());
        cairo_restore(cairo);
    }
    cairo_set_source_rgb(cairo, 0, 0, 0);
    // A label at the start of each minute: a game of 125 s gets 0', 1' and 2'.
    for (int minute = 0; minute * 60 < axes.seconds; ++minute) {
        cairo_move_to(cairo, axes.x(minute * 60.0) - 8, HEIGHT - 8);
        cairo_show_text(cairo, (std::to_string(minute) + "'").c_str());
    }

    cairo_set_line_width(cairo, 1);
    cairo_set_source_rgb(cairo, 0.95, 0.6, 0.2);
    curve(cairo, axes, count,
          [&](int block) { return 20 * std::log10(std::max(recording.meter.peak[block], 1e-6f)); });
    cairo_set_source_rgb(cairo, 0.55, 0.7, 0.95);
    // The window's end is exclusive, so block + 1 makes it include the block being drawn.
    curve(cairo, axes, count, [&](int block) { return windowLoudness(power, block + 1, MOMENTARY_BLOCKS); });
    cairo_set_line_width(cairo, 2.5);
    cairo_set_source_rgb(cairo, 0.05, 0.15, 0.6);
    curve(cairo, axes, count, [&](int block) { return windowLoudness(power, block + 1, SHORT_TERM_BLOCKS); });

    // The level only places the row of dots and says nothing of the finding's size. Each dot is
    // filled before the next is begun, as cairo would otherwise join the arcs by a line.
    const auto mark = [&](const std::vector<Finding>& findings, double r, double g, double b, double level) {
        cairo_set_source_rgb(cairo, r, g, b);
        for (const Finding& finding : findings) {
            cairo_arc(cairo, axes.x(finding.seconds), axes.y(level), 6, 0, 2 * M_PI);
            cairo_fill(cairo);
        }
    };
    // Jumps lie in a row at 3 dB, near the top, and drowned sounds at -57, near the bottom, so the
    // two do not cover each other.
    mark(jumps, 0.85, 0, 0, HIGHEST - 3);
    mark(drowned, 0.6, 0, 0.7, LOWEST + 3);

    cairo_set_source_rgb(cairo, 0, 0, 0);
    cairo_move_to(cairo, LEFT + 10, TOP + 14);
    cairo_show_text(cairo, "LUFS: momentary (light), short-term (dark); block peak dBFS (orange); red: jump, "
                           "purple: drowned");
    // Cairo keeps a failed surface's error in the surface, so a picture that could not be created
    // is also told here, along with a file that could not be written.
    return cairo_surface_write_to_png(surface.get(), png.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace tovarin
