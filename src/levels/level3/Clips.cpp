/*
 * Builds the table that ties frames of level 3's animations to stops, sounds and the story steps
 * of Step3_Tovarin. Each row names a clip and lists the frames at which it acts; the level's
 * constructor hands the whole table to addScripts. Control goes back and forth: a story step sets
 * a pose, the animation in that pose runs to its listed frame, and that frame calls the next step.
 * A changed clip name or frame number therefore leaves the story waiting at that point. The
 * lambdas cover the cases where a frame must touch a clip or the level directly.
 */
#include "levels/level3/Clips.h"

#include "levels/kit/Cues.h"
#include "levels/level3/Step3_Tovarin.h"

namespace tovarin {

namespace {

using L = Step3_Tovarin;

// The cast is unchecked, so the clip must stand exactly two parents below the level, as an
// animation inside a character's pose clip does. The scripts that use it are bound with
// hostInOwner; a clip placed directly on the level needs another way up, as the opening has below.
L& levelOf(Clip& clip) {
    return static_cast<L&>(*clip.parent()->parent());
}

} // namespace

// An animation acts on the story only where the level itself shows it; its plain stops and its direct sound
// stops act wherever it stands.
std::vector<ClipScript> level3Clips() {
    using namespace cues;
    // Presses stay with the clip itself instead of its parts. The door needs this, because its
    // pick row is for the door and not for a piece of it.
    const auto whole = [](Clip& clip) { clip.childrenTakePresses = false; };

    // clang-format off
    return {
        {"schooltrn_928",                 {at(1).stop().run([](Clip& intro) { intro.takePressesAsWhole(); }),
                                           at(7).stop().run([](Clip& intro) {
                                               // Frame 1 made the opening take presses as a whole;
                                               // from here they go to the room behind it.
                                               intro.ignorePresses();
                                               // clockRuns returns isStart, so this starts the
                                               // level's clock. If the parent is not this level,
                                               // the cast gives null and no clock is touched.
                                               if (auto* level = dynamic_cast<L*>(intro.parent()))
                                                   level->isStart = true;
                                           })}},
        {"hintquillaL_3_917",             bubble(&L::actHintH)},
        {"hintziruzL_3_923",              bubble(&L::actHintL)},
        {"hintdezL_3_920",                bubble(&L::actHintM)},
        {"knock_927",                     {key(2, "nock")}},
        {"mc_openeddoor_677",             {at(1).stop().run(whole), at(13).stop().inOwner().call(&L::doorOpened)}},
        {"walk1copyWITHBAG_676",          {done(50, &L::quillaReached)}},
        {"Mc_ZoreHIANIMATION_827",        {key(3, "hello"), done(35, &L::quillaHiDone)}},
        {"L_normalwithoutjacketLOOKATQUILLAcopy2_811", {key(4, "hello2"), done(20, &L::ziruzHiDone)}},
        {"dez_normalHIANIMATION_788",     {key(6, "hello1"), at(20).stop()}},
        {"dez_normalD1_789",              {done(53, &L::dezTalkDone)}},
        {"Mc_ZoreONANIMATION1_830",       {key(9, "ok"), done(30, &L::quillaOkDone)}},
        {"Bnormalflankkiss1_857",         {key(5, "kiss"), passes(14, 2, &L::kissDone)}},
        {"L_normaLOJUSEcopy_819",         {at(24).hostInOwner().run([](Clip& drink) {
                                               // The throw is timed by the drinking clip: serveCap
                                               // sets the first poses, and frame 24 here moves
                                               // Quilla on to the throw. That chain has to reach
                                               // makeQuillaSad, which turns picking back on.
                                               levelOf(drink).quilla2.gotoAndStop("capThrowAnim");
                                           }),
                                           key(30, "splash"), at(36).stop()}},
        {"dez_normalwithcapcopy2_792",    {at(34).stop().hostInOwner().run([](Clip& drink) {
                                               // One of three places that bring a glass back, with
                                               // makeQuillaSad and quillaJuiceDone, matching the
                                               // three juices served. The parent is the pose clip,
                                               // so the next line ends the drinking.
                                               levelOf(drink).returnGlass();
                                               drink.parent()->gotoAndStop("normal1");
                                           })}},
        {"Mc_Zoreinmorvanewearnormalcopy5_860", {at(1).stopSound(SOUND_CAPR).hostInOwner().effect("cap"),
                                           done(21, &L::makeQuillaSad)}},
        {"Mc_Zoresorrytoziruz_899",       {key(11, "sorry"), done(37, &L::quillaSorryDone)}},
        {"L_normalwithoutjacketLOOKATQUILLAcopy4_821", {key(3, "rOk"), done(57, &L::ziruzOkDone)}},
        {"dez_normald2_795",              {done(40, &L::dezComeDone)}},
        {"oUTZIRUZ_757",                  {done(4, &L::ziruzWent)}},
        {"Mc_Zoreinmorvanewearnormalcopy6_880", {done(14, &L::gogsDone)}},
        {"Mc_ZoreWITHJUSE_881",           {key(10, "milk"), at(42).stopSound(SOUND_MILK),
                                           done(49, &L::quillaJuiceDone)}},
        {"Mc_ZoreinmorvanewearTHINKINGANIMATION_883", {passes(13, 3, &L::quillaThinkDone)}},
        {"Mc_ZoretaikphoneWITHZIRUZ_885", {key(7, "key"), key(19, "talk"), key(73, "stopTalk"), key(139, "ok"),
                                           done(161, &L::quillaTalkDone)}},
        {"Mc_Zoreinmorvanewearnormalcopy12_866", {key(11, "talk"), key(89, "stopTalk"), done(99, &L::callZiruz)}},
        {"Mc_Zoreinmorvanewearnormalcopy16_868", {done(50, &L::callZiruz)}},
        {"outcopy2_732",                  {done(4, &L::dezReached)}},
        {"Mc_Zoreinhappyexcited_890",     {key(3, "surprise"), done(35, &L::telSurprise)}},
        {"Mc_Zoreinhappyexcitedcopy_891", {key(10, "talk"), key(65, "stopTalk"), done(70, &L::supposeTalkDone)}},
        {"L_normalwithoutjacketLOOKATQUILLAcopy3_772", {done(24, &L::ziruzFoolDone)}},
        {"INMOM7copy_697",                {done(9, &L::teacherCame)}},
        {"Tchr_Stndnormalcopy2_699",      {done(40, &L::mamTalkDone)}},
        {"Mc_Zoreok_894",                 {key(5, "ok"), done(17, &L::goWalk)}},
        {"dez_normallookatmomcopyok_769", {key(4, "mOk"), at(17).stop()}},
        {"L_normallookko_777",            {key(5, "rOk"), at(17).stop()}},
        {"Symbol7_905",                   {at(1).run(whole)}},
        {"juiceTomatoanimated_913",       {at(1).stop(), at(80).stop().run([](Clip& glass) { glass.ignorePresses(); })}},
    };
    // clang-format on
}

} // namespace tovarin
