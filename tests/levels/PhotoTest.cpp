// The camera of the shows, played in a small show of its own: the tap, the flight, the glow, the save and
// the camera's rest, and how a photo and the pause screen meet.

#include "levels/shared/Photo.h"
#include "levels/kit/Level.h"
#include "runtime/draw/Snapshot.h"
#include "support/RootBench.h"

#include <jpeglib.h>

namespace tovarin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Pixel BACKDROP = 0xff2040c0;
constexpr Pixel RED = 0xffe02020;
constexpr Pixel GREEN = 0xff20c020;
constexpr Pixel YELLOW = 0xffffff00;

// A backdrop, the heroine, a ramp that runs out of the photo on the right, the bubbles and the hint hand,
// and the HUD, camera and holder as every level places them. Only the girls' bubble, R, stays in a photo.
constexpr auto SHOW = R"(<svg>
  <rect width="800" height="480" fill="#2040c0"/>
  <rect id="quilla1" x="100" y="300" width="80" height="100" fill="#e02020"/>
  <rect id="Dobject" x="-200" width="10" height="10"/>
  <rect id="ramp" x="640" y="400" width="160" height="60" fill="#20c020"/>
  <use href="../hud/hud.svg#under"/>
  <use id="soundPannel" href="../hud/hud.svg#soundPannel"/>
  <g id="bubbleH"><g id="hint"/><rect x="150" y="130" width="60" height="40" fill="#ff00ff"/></g>
  <g id="bubbleL"><g id="hint.2"/><rect x="250" y="130" width="60" height="40" fill="#ff00ff"/></g>
  <g id="bubbleJ"><g id="hint.3"/><rect x="350" y="130" width="60" height="40" fill="#ff00ff"/></g>
  <g id="bubbleM"><g id="hint.4"/><rect x="450" y="130" width="60" height="40" fill="#ff00ff"/></g>
  <g id="bubbleR"><g id="hint.5"/><rect x="550" y="230" width="60" height="40" fill="#ffff00"/></g>
  <g id="hand1"><rect x="260" y="240" width="40" height="40" fill="#ff8000"/></g>
  <use id="btnSnap" href="../hud/photo.svg#camera" x="750" y="180"/>
  <use id="photoMc" href="../hud/photo.svg#photoHolder"/>
  <use href="../hud/hud.svg#over"/>
</svg>)";

/// The keys that the kit and the photo use.
constexpr SoundKey BENCH_KEYS[] = {
    {"stopCry", SOUND_CRY, true}, {"stopSob", SOUND_SOB, true}, {"photo", SOUND_PHOTO}};

/// A level that does nothing but take photos, wired as the shows wire their camera.
class BenchShow final : public Level {
public:
    BenchShow(const Game& game, PhotoSaver save)
        : Level(game, "show",
                {.art = "bench/show",
                 .starSlot = &GlobalState::star3,
                 .soundKeys = BENCH_KEYS,
                 .teardown = {"photoMc"}}),
          photo(*this, Photo::hiddenWith({"bubbleH", "bubbleL", "bubbleJ", "bubbleM"}), std::move(save)) {
        addScripts({photo.script()});
    }

    Photo photo;

private:
    void decideFirstAction() override {}
    void hintFor(RequestSide&) override {}
    void afterTaskUp() override {}
    void firstSteps() override {
        photo.glowStep();
        photo.coolDown();
    }
    void pick(const std::string& name) override {
        if (!photo.pick(name))
            Level::pick(name);
    }
};

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    bool shows(int x, int y, Pixel colour, int tolerance = 24) const {
        const std::uint8_t* pixel = &rgb[3 * (static_cast<std::size_t>(y) * width + x)];
        for (int channel = 0; channel < 3; ++channel)
            if (std::abs(pixel[channel] - static_cast<int>(colour >> (16 - 8 * channel) & 0xff)) > tolerance)
                return false;
        return true;
    }
};

Decoded decodeJpeg(const std::string& bytes) {
    jpeg_decompress_struct reader{};
    jpeg_error_mgr errors{};
    reader.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&reader);
    jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reader, TRUE);
    reader.out_color_space = JCS_RGB;
    jpeg_start_decompress(&reader);
    Decoded picture{static_cast<int>(reader.output_width), static_cast<int>(reader.output_height), {}};
    picture.rgb.resize(3 * static_cast<std::size_t>(picture.width) * picture.height);
    while (reader.output_scanline < reader.output_height) {
        JSAMPROW row = &picture.rgb[3 * static_cast<std::size_t>(reader.output_scanline) * picture.width];
        jpeg_read_scanlines(&reader, &row, 1);
    }
    jpeg_finish_decompress(&reader);
    jpeg_destroy_decompress(&reader);
    return picture;
}

Pixel pixelOf(const Snapshot& still, int x, int y) {
    return still.pixels().row(y)[x];
}

class PhotoTest : public RootBench {
protected:
    PhotoTest() {
        platform.files["bench/show.svg"] = SHOW;
        ownLevel = [this](const Game& game) {
            auto made = std::make_unique<BenchShow>(game, save);
            level = made.get();
            return made;
        };
    }

    void start() {
        playLevel(4, {});
        ASSERT_TRUE(level);
    }
    const std::string& clockText() { return level->text("txtTime").text(); }
    Clip* photoClip() { return dynamic_cast<Clip*>(level->photo.photoMc.find("mc")); }
    bool pauseScreenShown() { return find("pauseScreen"); }
    std::string expectedName() const { return std::to_string(platform.sinceEpoch().count()) + ".jpg"; }

    PhotoSaver save = saveIntoDocuments("zoreQuillaGames");
    BenchShow* level = nullptr;
};

// At the stage's own size and on a screen twice as fine, where the still on show must be the screen's own
// pixels and the photo still 700 by 550.
class PhotoOnScreen : public PhotoTest, public testing::WithParamInterface<PixelSize> {};

INSTANTIATE_TEST_SUITE_P(Screens, PhotoOnScreen, testing::Values(PixelSize{800, 480}, PixelSize{1600, 960}));

TEST_P(PhotoOnScreen, ThePhotoIsTheFrozenSceneWithoutTheHiddenHudAndIsSavedAsItsTime) {
    stage.resize(GetParam());
    start();
    tick(3);
    Bitmap screen(GetParam());
    stage.draw(screen.canvas());
    // Where each part that a photo hides shows itself before the tap.
    const Snapshot before(*level, Photo::SIZE);
    std::vector<std::pair<std::string, std::vector<Point>>> seen;
    for (const std::string& name : Photo::hiddenWith({"bubbleH", "bubbleL", "bubbleJ", "bubbleM"})) {
        const Rect box = level->find(name)->bounds();
        std::vector<Point> places;
        for (int y = std::max(0, int(box.y)); y < std::min(480, int(box.y + box.height)); ++y)
            for (int x = std::max(0, int(box.x)); x < std::min(700, int(box.x + box.width)); ++x)
                if (pixelOf(before, x, y) != pixelOf(before, 5, 240))
                    places.push_back({1.0 * x, 1.0 * y});
        if (name != "btnSnap") { // It lies outside the photo.
            EXPECT_THAT(places, testing::Not(IsEmpty())) << name;
        }
        seen.emplace_back(name, std::move(places));
    }

    tap("btnSnap");
    // The still lies under the holder and under the camera, which lay just below it.
    const std::size_t holder = level->childIndex(level->photo.photoMc);
    ASSERT_GE(holder, 2u);
    EXPECT_EQ(level->children()[holder - 1].get(), &level->photo.btnSnap);
    EXPECT_EQ(level->children()[holder - 2]->bounds(), (Rect{0, 0, 700, 550}));
    const auto* still = dynamic_cast<const Snapshot*>(level->children()[holder - 2]->sprites().front().image);
    ASSERT_TRUE(still);
    const double fine = GetParam().width / 800.0;
    ASSERT_EQ(still->scale(), (Point{fine, fine}));
    // Across the heroine's and the ramp's edges, which no HUD hides.
    for (const auto& [x, y] : {std::pair{90, 350}, {640, 420}})
        for (int across = int(x * fine); across < int((x + 20) * fine); ++across) {
            const int down = int(y * fine);
            ASSERT_EQ(still->pixels().row(down)[across], screen.row(down)[across]) << across << ", " << down;
        }
    tick(13);
    EXPECT_EQ(level->childIndex(level->photo.photoMc), holder - 1) << "the still is gone";
    const std::string name = expectedName();
    tap("mc2");

    ASSERT_THAT(documents.files(), ElementsAre("zoreQuillaGames/" + name));
    EXPECT_THAT(name, testing::MatchesRegex("[0-9]{13}\\.jpg"));
    const Decoded photo = decodeJpeg(contentsOf(documents.path / "zoreQuillaGames" / name));
    ASSERT_EQ(photo.width, 700);
    ASSERT_EQ(photo.height, 550);
    for (const auto& [part, places] : seen) {
        int shown = 0;
        for (const Point place : places)
            shown += !photo.shows(int(place.x), int(place.y), BACKDROP);
        EXPECT_EQ(shown, 0) << part << " is in the photo";
    }
    EXPECT_TRUE(photo.shows(140, 350, RED));
    EXPECT_TRUE(photo.shows(580, 250, YELLOW)) << "the girls' bubble stays";
    EXPECT_TRUE(photo.shows(695, 430, GREEN)) << "the ramp runs to the photo's edge";
    for (int y = 484; y < 550; y += 5)
        for (int x = 0; x < 700; x += 7)
            ASSERT_TRUE(photo.shows(x, y, WHITE)) << "below the scene at " << x << ", " << y;
}

// The clock waits while a photo is taken, and a pause screen that opens meanwhile holds the game until its
// own resume, even when the picture lands behind it.
TEST_F(PhotoTest, APauseScreenOpenedDuringAPhotoHoldsTheGameUntilItsResume) {
    start();
    tick(20);
    tap("btnSnap");
    tick(5);
    EXPECT_TRUE(state().Paused);
    stage.pressBack();
    ASSERT_TRUE(pauseScreenShown());
    tick(10);
    EXPECT_TRUE(photoClip() && photoClip()->isAt("canAct")) << "the picture has landed";
    EXPECT_TRUE(state().Paused);
    EXPECT_EQ(clockText(), "04:00");

    tap("btnPlay");
    EXPECT_FALSE(pauseScreenShown());
    EXPECT_FALSE(state().Paused);
    tick(5);
    EXPECT_EQ(clockText(), "03:59");
}

// Through the dialog, which a machine without one turns into a save into the documents.
TEST_F(PhotoTest, OnlyTheFirstPhotoGlowsAndTheCameraRestsAfterEachSave) {
    save = saveThroughDialog();
    start();
    tick(3);
    const auto glows = [this] { return level->photo.photoMc.glow.has_value(); };

    tap("btnSnap");
    tick(11);
    tap("mc2");
    tick(1);
    EXPECT_FALSE(state().Paused) << "the picture has landed";
    tap("mc2");
    EXPECT_THAT(documents.files(), IsEmpty()) << "a tap before the picture rests does nothing";
    tick(3);
    EXPECT_TRUE(glows());
    EXPECT_FALSE(level->photo.btnSnap.visible);

    std::vector<std::string> names{expectedName()};
    tap("mc2");
    EXPECT_FALSE(glows());
    EXPECT_TRUE(level->photo.btnSnap.visible);
    EXPECT_EQ(level->photo.photoMc.currentFrame(), 1);
    tick(9);
    tap("btnSnap");
    EXPECT_FALSE(state().Paused) << "the camera still rests";
    tick(1);
    tap("btnSnap");
    EXPECT_TRUE(state().Paused);

    tick(16);
    EXPECT_FALSE(glows());
    names.push_back(expectedName());
    tap("mc2");
    std::ranges::sort(names);
    EXPECT_EQ(documents.files(), std::set<std::string>(names.begin(), names.end()));
    EXPECT_THAT(documents.files(), SizeIs(2));
}

} // namespace
} // namespace tovarin
