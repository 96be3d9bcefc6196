/*
 * Ties the frames of level 6's animations to its story, as a table of clip scripts that the level
 * adds when it is built. A script stops its clip or a sound, moves the host to another label, or
 * calls a story step. The step then puts clips into new poses, whose own scripts fire in turn, so
 * the table and the story drive each other. The scripts keep no state; the one flag they read is
 * isPos, which walkAllOut sets.
 */
#include "levels/level6/Clips.h"

#include "levels/kit/Cues.h"
#include "levels/level6/Step6_Tovarin.h"

namespace tovarin {

namespace {

using L = Step6_Tovarin;

/// A friend's walk ends at the pair's pose, or, once all five walk out, at their last places.
Cue walkEnd(int frame, bool boy) {
    // Both friends of a pair stop on the same frame, 45 or 100, so what the pair shares is left to
    // the boy's walk: it alone stops the walking sound and plays the camera, and each happens
    // once.
    Cue cue = at(frame).stop();
    if (boy)
        cue.stopSound(SOUND_WALK);
    // The cast needs the level two parents up, the walk's host being the pose between them, so
    // hostInOwner has to stand before run.
    return cue.hostInOwner().run([boy](Clip& walk) {
        auto& level = static_cast<L&>(*walk.parent()->parent());
        if (!level.isPos && boy)
            level.playEffects("camera");
        walk.parent()->gotoAndStop(level.isPos ? "posAnim1" : "posAnim");
    });
}

} // namespace

// An animation acts on the story only where the level itself shows it; its stops, its direct sound stops
// and Quilla's label jumps act wherever it stands.
std::vector<ClipScript> level6Clips() {
    using namespace cues;
    const auto walkOn = [](int frame, std::string next) {
        // Two cues share the frame because the camera effect depends on hostInOwner while the jump
        // to the next label must not. The cap walk spells out the same pair by hand, as it stops
        // another sound.
        return std::vector<Cue>{at(frame).stop().stopSound(SOUND_WALK).hostInOwner().effect("camera"),
                                at(frame).hostTo(std::move(next))};
    };

    // clang-format off
    return {
        {"hintquilla1L_4_1446",            bubble(&L::actHintH)},
        {"hintteacher1L_6_1449",           bubble(&L::actHintM)},
        {"hintdado1L_3copy24_1440",        bubble(&L::actHintL)},
        {"hintrozi1L_4_1443",              bubble(&L::actHintJ)},
        {"Tchr_stndd1copy_1388",           {done(71, &L::mamTalkDone)}},
        {"out1copy7_1333",                 {done(9, &L::mamWent)}},
        {"yhkjhk_1384",                    {done(15, &L::startShow)}},
        {"yhkjhkcopy2out_1373",            {done(7, &L::startShow)}},
        {"dadowalk1_1408",                 {walkEnd(45, true)}},
        {"ziruzwalk1_1402",                {walkEnd(45, false)}},
        {"Mc_boy_normalstep3copy4handfold_1421", {at(7).hostInOwner().call(&L::dadoArrived),
                                            at(14).playFrom("fr_cnt")}},
        {"Mc_rozinomal_rozimorvanewearcopy3_1409", {at(9).hostInOwner().call(&L::roziArrived),
                                            at(16).playFrom("fr_cnt")}},
        {"quillowalkcopy_1390",            {at(50).stopSound(SOUND_CAPR).stop().hostInOwner().effect("camera"),
                                            at(50).hostTo("capAnim")}},
        {"Mc_Zorenarmalcapanimation_1398", {at(1).stopSound(SOUND_WALK), at(2).hostInOwner().effect("magic"),
                                            done(11, &L::makeQuillaHappy)}},
        {"quillowalk_1428",                walkOn(38, "shoeAnim")},
        {"Mc_Zorewithshooseanimationcopy_1432", {at(7).hostInOwner().effect("blast"), done(15, &L::shoesGone)}},
        {"quillowalkforpose1copy2_1429",   walkOn(38, "posAnim1")},
        {"Mc_Zorenarmalcopy26_1430",       {done(19, &L::endThisLevel)}},
        {"BnormalflankkissL_copy6_1431",   {at(15).hostInOwner().onPass(2, false).stop().call(&L::kissDone)}},
        {"Mc_Zorenarmalcopylegfolding_1394", {done(11, &L::legDone)}},
        {"ziruzwalk1copy_1545",            {walkEnd(100, false)}},
        {"dadowalk1copy_1548",             {walkEnd(100, true)}},
        {"HanddragL_4copy2_1453",          {at(1).run([](Clip& scenery) { scenery.ignorePresses(); })}},
    };
    // clang-format on
}

} // namespace tovarin
