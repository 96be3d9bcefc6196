// The contact sheet: any clip of the art, at its labels or over its frames, in one PNG.

#include "Request.h"

#include "platform/headless/HeadlessPlatform.h"
#include "runtime/Stage.h"
#include "runtime/art/Picture.h"
#include "runtime/art/Scanner.h"
#include "runtime/art/Symbol.h"
#include "runtime/cast/FigureSymbol.h"

#include "runtime/draw/Png.h"

#include <fstream>
#include <iostream>

namespace tovarin {
namespace {

// The height serves only to shape the grid, so a sheet with many rows can grow taller than this.
constexpr double SHEET_WIDTH = 1900;
constexpr double SHEET_HEIGHT = 1500;
constexpr int CAPTION_HEIGHT = 18;
constexpr int GAP = 4;
constexpr int DEFAULT_STEPS = 12;
constexpr int ENDLESS_TICKS = 24; ///< How long to watch something that has no length of its own.

using Visit = std::function<void(Clip& clip, const std::string& caption)>;

// Looks only below the object, whose own length does not count, and returns at least 1. A stopped
// clip counts as 1, but its children are still searched.
int longestTimeline(const DisplayObject& object) {
    int longest = 1;
    for (const auto& child : object.children()) {
        const auto* clip = dynamic_cast<const Clip*>(child.get());
        // The parts of a figure loop by themselves, as eyes blink, whatever the figure does.
        if (clip && dynamic_cast<const FigureSymbol*>(&clip->symbol()))
            longest = std::max(longest, clip->totalFrames());
        else
            longest = std::max(
                {longest, clip && clip->playing() ? clip->totalFrames() : 1, longestTimeline(*child)});
    }
    return longest;
}

// A number is tried before a label. With "off" the child is hidden and stays on its frame; any
// other value shows it again.
void apply(const SheetRequest::Setting& setting, Clip& clip) {
    Clip& child = clip.child(setting.child);
    child.visible = setting.frame != "off";
    if (const auto frame = Scanner(setting.frame).number<int>())
        child.gotoAndStop(*frame);
    else if (child.visible)
        child.gotoAndStop(setting.frame);
}

/// Lets time run, and stops for a picture `steps` times.
void watch(Clip& clip, const std::string& caption, int ticks, int steps, const Visit& visit) {
    // With no more pictures than ticks, each picture gets a tick of its own.
    steps = std::min(steps, ticks);
    for (int step = 0, now = 1; step < steps; ++step) {
        // Spreads the pictures from tick 1 to the last: 24 ticks and 12 steps give 1, 3, 5 and so
        // on up to 24. A single picture is taken at the end, which also avoids dividing by zero.
        for (const int due = steps == 1 ? ticks : 1 + step * (ticks - 1) / (steps - 1); now < due; ++now)
            clip.stage().tick();
        visit(clip, steps == 1 ? caption : caption + " " + std::to_string(now));
    }
}

/// Puts the clip in every state that was asked for.
void pose(const SheetRequest& request, Clip& clip, const std::string& title, const Visit& visit) {
    for (const auto& setting : request.settings)
        apply(setting, clip);
    Clip& stepped = request.child.empty() ? clip : clip.child(request.child);
    std::vector<std::string> labels = request.labels;
    // A clip that plays is run through as a whole when steps are asked for; otherwise its own
    // labels are used, if it has any.
    if (labels.empty() && (request.steps == 0 || !stepped.playing()))
        for (const auto& [frame, label] : stepped.symbol().labels)
            labels.push_back(label);

    const auto ticksOr = [&](int length) {
        return request.ticks > 0 ? request.ticks : length > 1 ? length : ENDLESS_TICKS;
    };
    for (const std::string& label : labels) {
        stepped.gotoAndStop(label);
        // A single picture is taken at tick 10 unless --ticks says otherwise, so that the parts
        // below the label have moved on from their start.
        watch(clip, label, ticksOr(request.steps > 1 ? longestTimeline(stepped) : 10),
              std::max(request.steps, 1), visit);
    }
    if (labels.empty()) {
        const int length = stepped.totalFrames();
        const int steps = request.steps > 0 ? request.steps : std::min(length, DEFAULT_STEPS);
        // The listener below holds this by reference and must be removed before the block ends.
        // With a length of 3 it sends the clip to frames 2, 3, 1, 2 and so on.
        int frame = 0;
        // Stops in the art must not hold the sheet up.
        stepped.listen(EventType::Frame, [&](const Event&) { stepped.gotoAndPlay(++frame % length + 1); });
        watch(clip, title, ticksOr(length), steps, visit);
        stepped.unlisten(EventType::Frame);
    }
}

// Runs twice for a sheet, first to measure and then to draw. Both runs must visit the same
// pictures in the same order, or the cells would not match the count; hence a new clip for each
// reference each time.
void forEachPicture(const SheetRequest& request, Stage& stage, const Visit& visit) {
    for (const std::string& reference : request.clips) {
        Clip& clip = stage.root().addChild(std::make_unique<Clip>(stage, "clip", reference));
        // "hud/popups#taskUp" becomes "taskUp"; a name without a separator stays whole.
        pose(request, clip, reference.substr(reference.find_last_of("/#") + 1), visit);
        stage.root().removeChild(clip);
    }
}

void drawCaption(const Canvas& canvas, const std::string& caption) {
    Picture("<text x='2' y='13' font-family='Quicksand' font-weight='bold' font-size='13'>" + caption +
            "</text>")
        .paint(canvas, {});
}

Bitmap drawSheet(const SheetRequest& request, Stage& stage) {
    Rect box;
    int count = 0;
    forEachPicture(request, stage, [&](Clip& clip, const std::string&) {
        box = box.united(clip.bounds());
        ++count;
    });
    const Rect largest{-800, -600, 2400, 1800};
    // True when the art covers the whole 800 by 480 screen. The sheet then shows just the screen,
    // without what lies outside it.
    const bool isScene = box.within({0, 0, 800, 480}) == Rect{0, 0, 800, 480};
    box = request.box.value_or(isScene ? Rect{0, 0, 800, 480} : box.within(largest));
    if (box.empty())
        box = {0, 0, 100, 100};

    // Solves for the columns that give the grid the proportions of the sheet. Twelve square
    // pictures give about 3.9, so 4 columns and 3 rows.
    const double fitting = std::sqrt(count * box.height / box.width * SHEET_WIDTH / SHEET_HEIGHT);
    const int columns =
        std::clamp(request.columns > 0 ? request.columns : static_cast<int>(std::ceil(fitting)), 1, count);
    const int rows = (count + columns - 1) / columns;
    const double scale =
        request.scale > 0 ? request.scale : std::min(isScene ? 1.6 : 3.0, SHEET_WIDTH / columns / box.width);
    // For a box of 100 by 100 at scale 3, a cell is 301 by 301 and the pitch 305 by 323, with the
    // caption and gap added.
    const PixelSize cell{static_cast<int>(box.width * scale) + 1, static_cast<int>(box.height * scale) + 1};
    const PixelSize pitch{cell.width + GAP, cell.height + CAPTION_HEIGHT + GAP};

    Bitmap sheet({columns * pitch.width, rows * pitch.height}, 0xffe8e0d4);
    stage.setVisibleArea(box.width, box.height);
    int index = 0;
    forEachPicture(request, stage, [&](Clip& clip, const std::string& caption) {
        // The division comes first and gives the row: with 4 columns, index 5 lies in row 1,
        // column 1.
        Pixel* corner = sheet.canvas().row(index / columns * pitch.height) + index % columns * pitch.width;
        // The stride is that of the whole sheet, so each line of a cell lands below the one before
        // it. The picture starts right under the caption on the same stride.
        const Canvas heading{corner, {cell.width, CAPTION_HEIGHT}, sheet.size().width};
        drawCaption(heading, caption);
        clip.moveTo({-box.x, -box.y});
        stage.resize(cell);
        stage.draw({heading.row(CAPTION_HEIGHT), cell, heading.stride});
        ++index;
    });
    return sheet;
}

} // namespace
} // namespace tovarin

int main(int argc, char** argv) {
    using namespace tovarin;
    const auto request = SheetRequest::parse(std::span(argv, argc).subspan(1));
    if (!request) {
        std::cerr << SheetRequest::USAGE;
        return 2;
    }
    HeadlessPlatform platform(
        {.home = request->home.empty() ? programFolder() : std::filesystem::path(request->home)});
    // The stage is built on the platform, so it is declared later and destroyed first.
    Stage stage(platform);
    // Flushing before the test brings out write errors that would otherwise stay hidden in the
    // buffer.
    if (!(std::ofstream(request->output, std::ios::binary) << encodePng(drawSheet(*request, stage).canvas()))
             .flush())
        platform.reportFault("cannot write " + request->output);
    // A fault reported while drawing also gives 1, even if the file was written.
    return platform.faults().empty() ? 0 : 1;
}
