/*
 * Builds the table that ties level 5's animations to its story: a row names an animation and lists
 * what happens on given frames, such as stopping, looping back, sounding a key or calling a step
 * of the level. The steps in turn send clips to new labels, so the story runs from animation to
 * step and on to the next animation. The frame numbers and names must therefore agree with the
 * art. Rows that need more than one step call use small lambdas, and the cheeks of the close-up,
 * which lie deeper than the other clips, climb to the level through helpers that check each
 * parent.
 */
#include "levels/level5/Clips.h"

#include "levels/kit/Cues.h"
#include "levels/level5/Step5_Tovarin.h"

namespace tovarin {

namespace {

using L = Step5_Tovarin;

// Expects a clip that lies directly in one of the level's own clips, so that two parents up is the
// level. Neither the parents nor the cast is checked; the callers below run it only after
// hostInOwner().
L& levelOf(Clip& clip) {
    return static_cast<L&>(*clip.parent()->parent());
}

/// A cheek's paint lies in the face, which lies in the close-up's holder, which lies in the level.
L* levelAbove(Clip& cheek) {
    Clip* face = cheek.parent();
    Clip* holder = face ? face->parent() : nullptr;
    // The checked cast gives null when the holder lies in something other than this level, and
    // also when it has no parent, so a cheek shown elsewhere paints without moving the story.
    return holder ? dynamic_cast<L*>(holder->parent()) : nullptr;
}

// Reaches another clip of the same face through the shared parent, and does nothing if there is no
// parent. With play set the other clip runs on from the frame; otherwise it is held there.
void sibling(Clip& clip, const char* name, int frame, bool play) {
    if (Clip* face = clip.parent()) {
        Clip& other = face->child(name);
        play ? other.gotoAndPlay(frame) : other.gotoAndStop(frame);
    }
}

} // namespace

// An animation acts on the story only where the level itself shows it; its plain stops, its loops and its
// direct sound stops act wherever it stands.
std::vector<ClipScript> level5Clips() {
    using namespace cues;
    // Builds the cue for the cheek that finishes a colour: it stops on frame 15 and calls the
    // given step, greenDone() or redDone(), if a level is found above it. The step is captured by
    // value because the cue runs long after this function has returned.
    const auto cheekDone = [](void (L::*step)()) {
        return at(15).stop().run([step](Clip& cheek) {
            if (L* level = levelAbove(cheek))
                (level->*step)();
        });
    };

    // clang-format off
    return {
        {"hintquillaL_4_1308",            bubble(&L::actHintH)},
        {"hintziruzL_4_1319",             bubble(&L::actHintL)},
        {"hintdezL_4_1315",               bubble(&L::actHintM)},
        {"dezd1Showwasnice1_1224",        {done(44, &L::dezTalkDone)}},
        {"Ziruzd1Yesitwasfun1_1178",      {done(35, &L::ziruzYesDone)}},
        {"inquilla_1122",                 {done(5, &L::quillaCame)}},
        {"Mc_ZoreFriendsgetreadyfast1copy_1199", {key(7, "talk"), key(81, "stopTalk"), done(88, &L::quillaTalkDone)}},
        {"dezd1yesanimation_1225",        {key(7, "mOk"), done(19, &L::dezYesDone)}},
        {"Ziruzd1Yesanimation_1180",      {key(8, "rOk"), at(19).stop()}},
        {"deznormaljuice_1226",           {at(52).playFrom("fr_loop"), done(76, &L::dezJuiceDone)}},
        {"Mc_ZoreWITHJUSEleval_4copy_1202", {key(7, "milk"), at(39).stopSound(SOUND_MILK),
                                           at(79).playFrom("fr_loop"), done(95, &L::quillaJuiceDone)}},
        {"Mc_Zored1Canyoupleasemakemeready_1233", {key(7, "talk"), key(49, "stopTalk"),
                                           done(57, &L::quillaReadyTalkDone)}},
        {"Mc_Zorenarmalforlipstick1_1234", {at(30).stop().hostInOwner().run([](Clip& clip) {
                                               // The tool is put back in view before her next
                                               // animation starts. The label is built from the
                                               // make-up she wears, so with makeUp at "LE" she goes
                                               // to "kissAnimLE"; each such combination needs its
                                               // own label in quilla3.
                                               L& level = levelOf(clip);
                                               level.lipstick1.visible = true;
                                               level.lipstick1.gotoAndStop(1);
                                               level.quilla3.gotoAndStop("kissAnim" + level.makeUp);
                                           })}},
        {"Mc_Zorenarmalkisstousercopy2_1235", {key(6, "kiss"), done(15, &L::quillaActDone)}},
        {"Mc_Zorebrowneyelineranimation1_1238", {at(75).stop().hostInOwner().run([](Clip& clip) {
                                               // Works as for the lipstick: the liner returns, then
                                               // the label follows makeUp, for example "blinkAnimE"
                                               // when makeUp is "E".
                                               L& level = levelOf(clip);
                                               level.liner.visible = true;
                                               level.quilla3.gotoAndStop("blinkAnim" + level.makeUp);
                                           })}},
        {"Mc_Zoreblinkhereyes_1240",      {at(8).hostInOwner().onPass(2, false).stop().call(&L::quillaActDone)}},
        {"brush_1277",                    {done(25, &L::brushDone)}},
        {"Mc_Zorenarmalblushcolouranimation_1236", {done(28, &L::blusherDone)}},
        {"BnormalflankkissL_4_1248",      {key(6, "kiss"), done(14, &L::askNeck)}},
        {"Mc_Zorethinking1_1251",         {at(13).hostInOwner().onPass(1, false).stop().call(&L::thinkDone)}},
        {"tyjgyjyjj_1282",                {at(1).stop().run([](Clip& holder) { holder.takesPresses = false; }),
                                           at(2).stop()}},
        {"quillazoom_1283",               {done(5, &L::startColor), key(8, "wow"), key(32, "swish"),
                                           done(34, &L::zoomDone)}},
        {"green1copy_1297",               {at(1).stop(), at(15).stop().run([](Clip& cheek) {
                                               // One cheek hands over to the other here, and the
                                               // step is called only when the second is done. It
                                               // starts at frame 2 because frame 1 of the painted
                                               // cheeks is a stop.
                                               sibling(cheek, "RG", 2, true);
                                           })}},
        {"green1_1292",                   {at(1).stop(), cheekDone(&L::greenDone)}},
        {"REd1copy3_1298",                {at(1).stop(), at(15).stop().run([](Clip& cheek) {
                                               sibling(cheek, "RR", 2, true);
                                               // The brush is only held on frame 2, not played,
                                               // just as dropFirst() does with redBrushL for the
                                               // first cheek.
                                               sibling(cheek, "redBrushR", 2, false);
                                           })}},
        {"REd1_1294",                     {at(1).stop(), cheekDone(&L::redDone)}},
        {"Mc_Zored2copy_1264",            {key(6, "talk"), key(39, "stopTalk"), done(45, &L::lookTalkDone)}},
        {"dezd3Beautiful1_1230",          {key(9, "mBeauty"), done(34, &L::dezPraiseDone)}},
        {"ZiruzBeautifulanimation1_1192", {key(9, "lBeauty"), at(40).stop()}},
        {"Mc_Zorenarmalposecopy_1212",    {done(30, &L::makeThemLaugh)}},
        {"Mc_Zored5Girlslet_sgoforshow_1210", {key(5, "talk"), key(41, "stopTalk"), done(46, &L::agreeQuilla)}},
        {"dezd3okanimationcopy_1149",     {key(9, "mOk"), done(25, &L::dezOkDone)}},
        {"Ziruzd1okitwasfun1copy_1193",   {key(7, "rOk"), at(19).stop()}},
        {"qlawalk4_1198",                 {done(60, &L::quillaReached)}},
        {"Mc_dez_1217",                   {at(1).stop().run([](Clip& dez) { dez.childrenTakePresses = false; })}},
        {"HanddragL_4_1323",              {at(1).stop().run([](Clip& clip) { clip.ignorePresses(); })}},
    };
    // clang-format on
}

} // namespace tovarin
