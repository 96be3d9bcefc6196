// What leaves the game: photos and links.

#include "platform/Jpeg.h"
#include "platform/desktop/OpenLink.h"
#include "platform/desktop/SaveDialog.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/system/Documents.h"
#include "player/TempFolder.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <jpeglib.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tovarin {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Spells "new", so that a saved photo can be compared as text with files that hold "old".
const std::vector<std::uint8_t> PHOTO{'n', 'e', 'w'};

/// The only programs that can be started are those that the test writes.
class Outside : public testing::Test {
protected:
    // Members are initialized before this body runs, so realPath already holds the old value. The
    // variable belongs to the whole process, so the destructor must put it back for the tests that
    // follow.
    Outside() { setenv("PATH", programs.path.c_str(), 1); }
    ~Outside() override { setenv("PATH", realPath.c_str(), 1); }

    // The script inherits a PATH on which there is nothing but the test's own programs, so it
    // first restores the real one to find commands such as mv and sleep. The change of folder
    // makes relative names in a script land among the documents.
    void install(const std::string& program, const std::string& script) const {
        const std::string start = "#!/bin/sh\nPATH='" + realPath + "'\ncd " + documents.path.string() + "\n";
        fs::permissions(programs.write(program, start + script), fs::perms::owner_all);
    }

    // Gives up quietly after 5000 waits of 4 ms, about 20 seconds. The caller's next expectation
    // has to notice that nothing happened.
    static void waitUntil(const auto& done) {
        for (int tries = 0; tries < 5000 && !done(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }

    const std::string realPath = std::getenv("PATH");
    const TempFolder programs;
    const TempFolder documents;
    HeadlessPlatform platform{{.documents = documents.path}};
};

TEST_F(Outside, ASaveMakesItsFolderAndNeverReplacesAFile) {
    platform.saveToDocuments("shows/first", "7.jpg", {'o', 'l', 'd'});
    platform.saveToDocuments("shows/first", "7.jpg", PHOTO);
    EXPECT_EQ(contentsOf(documents.path / "shows/first/7.jpg"), "old");
    EXPECT_EQ(contentsOf(documents.path / "shows/first/7-2.jpg"), "new");
    EXPECT_EQ(documents.files().size(), 2u);
}

/// Root may write anywhere: for as long as this lives, the thread touches files as a stranger would.
class AsStranger {
public:
    // On Linux setfsuid() changes only the identity used for files, and only for the calling
    // thread. Leaving user 0 this way also drops root's power to pass over file permissions.
    AsStranger() {
        if (geteuid() == 0)
            setfsuid(NOBODY);
    }
    // The effective user was never changed, so the same question still tells whether there is
    // something to undo.
    ~AsStranger() {
        if (geteuid() == 0)
            setfsuid(0);
    }

private:
    static constexpr uid_t NOBODY = 65534;
};

TEST_F(Outside, AFailedSaveSaysWhereAndWhyOnOneLineAndLeavesNothing) {
    documents.write("shows", "a file where the folder should be");
    documents.write("kept.jpg", "old");
    documents.write("locked/kept.jpg", "old");
    constexpr fs::perms READ_ONLY = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    // Others may read and enter the folder. The stranger has to get through it to reach "locked",
    // where the refusals are meant to arise.
    fs::permissions(documents.path, READ_ONLY | fs::perms::owner_write);
    fs::permissions(documents.path / "locked", READ_ONLY);

    testing::internal::CaptureStderr();
    platform.saveToDocuments("shows", "7.jpg", PHOTO);
    {
        // Lives just for this block: the later saves need the right to write into the documents
        // folder again.
        const AsStranger stranger;
        platform.saveToDocuments("locked", "7.jpg", PHOTO);
        platform.saveToDocuments("locked/first", "7.jpg", PHOTO);
        saveFile(platform, documents.path / "locked/kept.jpg", PHOTO); // As the dialog does.
    }
    // As on a full disk, the write breaks off halfway.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 1 MiB. The hard limit stays, because a process without
    // privileges could not raise it again afterwards.
    const rlimit tight{1 << 20, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write of 2 MiB fail with "File
    // too large" once the limit is reached.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    platform.saveToDocuments("", "8.jpg", std::vector<std::uint8_t>(2 << 20));
    saveFile(platform, documents.path / "kept.jpg", std::vector<std::uint8_t>(2 << 20));
    saveFile(platform, documents.path / "9.jpg", std::vector<std::uint8_t>(2 << 20));
    setrlimit(RLIMIT_FSIZE, &usual);
    const std::string errors = testing::internal::GetCapturedStderr();
    // Without the right to write in it, nobody but root could delete what the folder holds.
    fs::permissions(documents.path / "locked", fs::perms::owner_all);

    const auto says = [](const std::string& file, const std::string& reason) {
        return AllOf(HasSubstr(file), HasSubstr(reason));
    };
    EXPECT_THAT(platform.faults(),
                ElementsAre(says("shows/7.jpg", "Not a directory"), says("locked/7.jpg", "Permission denied"),
                            says("locked/first/7.jpg", "Permission denied"),
                            says("locked/kept.jpg", "Permission denied"), says("8.jpg", "File too large"),
                            says("kept.jpg", "File too large"), says("9.jpg", "File too large")));
    std::string lines;
    for (const std::string& fault : platform.faults())
        lines += fault + "\n";
    // Each fault goes to standard error as exactly one line, in the order in which it was
    // reported.
    EXPECT_EQ(errors, lines);
    // "8.jpg" and "9.jpg" leave no half-written file behind, and "kept.jpg" still holds its old
    // content although a write to it broke off. "shows" is the plain file put there above.
    EXPECT_THAT(documents.files(), ElementsAre("kept.jpg", "locked/kept.jpg", "shows"));
    EXPECT_EQ(contentsOf(documents.path / "kept.jpg"), "old");
    EXPECT_EQ(contentsOf(documents.path / "locked/kept.jpg"), "old");
    EXPECT_THAT(platform.savedFiles(), IsEmpty());
}

TEST_F(Outside, OnlyCancellingTheDialogGivesAPhotoUp) {
    const struct {
        std::string dialog;
        std::set<std::string> files;
    } cases[] = {
        {"", {"7.jpg"}}, // Not installed.
        {R"(echo "$PWD/my show.jpg")", {"my show.jpg"}},
        {R"(for last; do :; done; echo "${last#--filename=}.chosen")", {"7.jpg.chosen"}},
        {"exit $ZENITY_CANCEL", {}},
        {"exit $ZENITY_ESC", {}},
        {"exit 1", {"7.jpg"}}, // No display.
        {"kill -KILL $$", {"7.jpg"}},
    };
    for (const auto& [script, files] : cases) {
        // Nothing removes an installed program again, so the case without a dialog has to come
        // first.
        if (!script.empty())
            install("zenity", script);
        SaveDialog dialog(platform, documents.path / "7.jpg", PHOTO);
        waitUntil([&] { return dialog.poll(); });
        EXPECT_EQ(documents.files(), files) << script;
        for (const std::string& file : files)
            EXPECT_EQ(contentsOf(documents.path / file), "new");
        // The next case compares the whole folder, so it must start with an empty one. It must
        // exist too, since the scripts change into it.
        fs::remove_all(documents.path);
        fs::create_directory(documents.path);
    }
}

TEST_F(Outside, AnOpenDialogHoldsUpNeitherTheGameNorItsEnd) {
    install("zenity", "exec sleep 600");
    // The dialog object is gone at the end of this statement while the program would sleep on for
    // ten minutes. Undecided counts as not cancelled, so the photo is saved under the suggested
    // path.
    EXPECT_FALSE(SaveDialog(platform, documents.path / "7.jpg", PHOTO).poll());
    EXPECT_THAT(documents.files(), ElementsAre("7.jpg"));
}

TEST_F(Outside, OnlyAWebAddressReachesTheOpenerAndAsOneArgument) {
    // The characters after the question mark mean something to a shell. They must reach the opener
    // unchanged.
    const std::string address = "https://example.com/a?b=$(id)&c=';d'";
    EXPECT_FALSE(openLink(address)) << "There is no opener yet.";

    // Writes down the number of arguments and the first one. The rename at the end makes "opened"
    // appear only when complete, so the waiting test cannot read half a line. With the opener in
    // place, a false below comes from the address and not from a missing program.
    install("xdg-open", R"(echo "$# $1" > part; mv part opened)");
    for (const char* refused :
         {"", "--help", "file:///etc/passwd", "javascript:go()", "example.com", "http:", "https://",
          " http://example.com", "http://example.com/a b", "http://example.com/\n"})
        EXPECT_FALSE(openLink(refused)) << refused;

    EXPECT_TRUE(openLink(address));
    waitUntil([&] { return fs::exists(documents.path / "opened"); });
    EXPECT_EQ(contentsOf(documents.path / "opened"), "1 " + address + "\n");
}

TEST(Jpeg, KeepsSizeAndColour) {
    // Rows are 40 pixels apart but 32 wide, and the 8 left over stay blue. An encoder that ignored
    // the stride would start its second row at pixel 32, in the blue.
    constexpr int STRIDE = 40;
    std::vector<Pixel> pixels(STRIDE * 20, 0xff0000ff);
    const Canvas picture{pixels.data(), {32, 20}, STRIDE};
    for (int y = 0; y < picture.size.height; ++y)
        std::fill_n(picture.row(y), picture.size.width, 0xffff8020);
    const std::vector<std::uint8_t> bytes = encodeJpeg(picture, 80);

    jpeg_decompress_struct reader{};
    jpeg_error_mgr errors{};
    // libjpeg needs its error handler in place before the reader is created.
    reader.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&reader);
    jpeg_mem_src(&reader, bytes.data(), bytes.size());
    jpeg_read_header(&reader, TRUE);
    jpeg_start_decompress(&reader);
    ASSERT_EQ(reader.output_width, 32u);
    EXPECT_EQ(reader.output_height, 20u);
    JSAMPLE row[32 * 3];
    for (JSAMPROW rows = row; reader.output_scanline < reader.output_height;) {
        jpeg_read_scanlines(&reader, &rows, 1);
        // The first pixel of each row stands for the whole row. JPEG loses a little, hence the
        // tolerance of 4.
        EXPECT_NEAR(row[0], 0xff, 4);
        EXPECT_NEAR(row[1], 0x80, 4);
        EXPECT_NEAR(row[2], 0x20, 4);
    }
    jpeg_destroy_decompress(&reader);

    EXPECT_THAT(encodeJpeg({}, 80), IsEmpty());
}

} // namespace
} // namespace tovarin
