/*
 * Walks a pose clip through mood labels and checks both the label it lands on and the sound name
 * that each step returns. A ladder is built from plain rows of label, next label and sound, from
 * prefix rows with a step forward or back, and from the endings that plain labels may carry. It is
 * const and climbs whatever clip it is given, so the current mood lives in the clip's label.
 */
#include "levels/kit/MoodLadder.h"
#include "support/ArtBench.h"

namespace tovarin {
namespace {

using MoodLadderBench = ArtBench;

/// The heroine's ladder, as the first levels climb it.
const MoodLadder HEROINE({{"normal", "watch", "watch"},
                          {"watch", "tense", "tense"},
                          {"tense", "sobbing", "sob"},
                          {"sobbing", "tense", "tense"},
                          {"crying", "sobbing", "sob"}},
                         {{"ExpNormal", 1, "tense"}, {"ExpTense", 1, "sob"}, {"ExpSobbing", -1, "tense"}},
                         {"", "1", "2"});

TEST_F(MoodLadderBench, ClimbsToSobbingThenSwingsAndKeepsWhatSheHolds) {
    Clip& pose = show("<g id='girl'/>", R"([girl.poses]
        normal1 = ""
        watch1 = ""
        tense1 = ""
        sobbing1 = ""
        ExpNormalPhone = ""
        ExpTensePhone = ""
        ExpSobbingPhone = ""
        thinkAnim = "")")
                     .child("girl");
    pose.gotoAndStop("normal1");
    std::vector<std::string> seen;
    // Five steps go one past the top: normal1, watch1, tense1, sobbing1, then back to tense1 and
    // up to sobbing1 again.
    for (int step = 0; step < 5; ++step) {
        const std::string_view sound = HEROINE.climb(pose);
        seen.push_back(pose.currentLabel() + " " + std::string(sound));
    }
    EXPECT_THAT(seen, testing::ElementsAre("watch1 watch", "tense1 tense", "sobbing1 sob", "tense1 tense",
                                           "sobbing1 sob"));

    // The ending after the prefix names what she holds and must survive each step, here from
    // ExpNormalPhone to ExpTensePhone.
    pose.gotoAndStop("ExpNormalPhone");
    EXPECT_EQ(HEROINE.climb(pose), "tense");
    EXPECT_EQ(pose.currentLabel(), "ExpTensePhone");
    EXPECT_EQ(HEROINE.climb(pose), "sob");
    EXPECT_EQ(HEROINE.climb(pose), "tense");
    EXPECT_EQ(pose.currentLabel(), "ExpTensePhone");

    // No row matches this label, so the clip stays put and the sound comes back empty.
    pose.gotoAndStop("thinkAnim");
    EXPECT_EQ(HEROINE.climb(pose), "");
    EXPECT_EQ(pose.currentLabel(), "thinkAnim");
}

} // namespace
} // namespace tovarin
