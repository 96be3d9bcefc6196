#include "levels/level2/Clips.h"

#include "levels/kit/Cues.h"
#include "levels/level2/Step2_Tovarin.h"

namespace tovarin {

// An animation acts on the story only where the level itself shows it. The mirror in the changing room shows
// the same animations again; there they only stop, stop their sounds and hand their pose on, and the
// animations that call the story name the one pose whose story they tell.
std::vector<ClipScript> level2Clips(Step2_Tovarin& level) {
    using namespace cues;
    using L = Step2_Tovarin;
    using Step = void (L::*)();
    const auto doneIn = [](int frame, std::string host, Step step) {
        return at(frame).stop().hostInOwner().in(std::move(host)).call(step);
    };
    const auto keyIn = [](int frame, std::string host, std::string name) {
        return at(frame).hostInOwner().in(std::move(host)).effect(std::move(name));
    };
    const auto handOn = [](int frame, std::string label) {
        return at(frame).stop().hostTo(std::move(label));
    };
    const auto show = [](Clip& thing, bool shown) {
        return [&thing, shown](Clip&) { thing.visible = shown; };
    };
    const auto intoMirror = [&level](std::string label) {
        return [&level, label](Clip&) {
            level.room.gotoAndStop(1);
            level.quilla11.gotoAndStop(label);
        };
    };
    const auto whole = [](Clip& clip) { clip.takePressesAsWhole(); };
    const auto deaf = [](Clip& clip) { clip.takesPresses = false; };

    // clang-format off
    return {
        // The mother browses the shelf, taking one bottle down after the other, until she is called.
        {"momcomelookatbaottal_343",        {handOn(33, "bottle1Anim")}},
        {"momcomelookatquillacopy2_339",    {at(5).hostInOwner().run(show(level.bottle1, false)),
                                             at(64).hostInOwner().stop().run(show(level.bottle1, true))
                                                 .hostTo("bottle2Anim")}},
        {"momcomelookatquillacopy3_341",    {at(7).hostInOwner().run(show(level.bottle2, false)),
                                             at(71).hostInOwner().stop().run(show(level.bottle2, true))
                                                 .hostTo("searchAnim")}},

        // The cap wall.
        {"Mc_Zorelookatcap_358",            {passes(25, 1, &L::askOrder1)}},
        {"Mc_Zorelookatcapcopy_359",        {passes(25, 1, &L::askOrder)}},

        // The mirror.
        {"Zore3_4normallookatmirror_443",   {at(13).hostInOwner().in("quilla3").onPass(2).stop().hostTo("shyAnim")}},
        {"Zore3_4normalthinkingshyexpression1copy_482", {doneIn(15, "quilla3", &L::shyDone)}},
        {"bodyZorethinkqndfingerclappingcopy_449", {keyIn(2, "quilla3", "chutki"), doneIn(10, "quilla3", &L::askGogs)}},
        {"Zore3_4normalwearssunglass_462",  {handOn(12, "lookGogAnim")}},
        {"Zore3_4normalcopy101_463",        {keyIn(2, "quilla3", "happy"), at(28).stopSound(SOUND_HAPPY),
                                             handOn(33, "superbAnim")}},
        {"Zore3_4normalSuperbanimationandthumbsup1_560", {keyIn(3, "quilla3", "superb"), handOn(28, "thinkAnim1")}},
        {"Zore3_4normalthinkinganimationcopy_459", {at(13).hostInOwner().in("quilla3").onPass(3).stop()
                                                        .call(&L::askMobile)}},
        {"Zore3_4normalremovephone_464",    {handOn(11, "photoAnim")}},
        {"Zore3_4takeherselfphoto_558",     {keyIn(11, "quilla3", "photo"), doneIn(48, "quilla3", &L::photoDone)}},
        {"Zore3_4normalremovephonecopy_468", {doneIn(7, "quilla3", &L::phoneDroped)}},

        // The dress rail and the changing room.
        {"Zore3_4normalsurchdresscopy3_547", {passes(17, 2, &L::searchDone)}},
        {"Zore3_4normalwithdresscopy_548",  {key(1, "neg"), done(19, &L::askForAnother)}},
        {"in2_599",                         {at(5).stop().hostInOwner().run(intoMirror("bigDiag")).hostTo("bigDiag")}},
        {"Mc_ZoreinlooseIt_ssobigcopy_601", {key(5, "happy"), done(31, &L::bigDone1)}},
        {"Mc_ZoreinlooseIt_ssobig_602",     {key(4, "talk"), key(23, "stopTalk"), done(29, &L::bigDone)}},
        {"Outcopy_603",                     {done(5, &L::removeRed)}},
        {"in1_611",                         {at(5).stop().hostInOwner().run(intoMirror("tightDiag")).hostTo("tightDiag")}},
        {"Mc_Zoreintightnoanimation_613",   {key(9, "no"), key(27, "talk"), key(77, "stopTalk"), done(84, &L::tightDone)}},

        // The party dress.
        {"momcomelookatquillacopy4_493",    {done(42, &L::momWillHelp)}},
        {"Mc_Zoreintightdresslookatmomcopy2_615", {key(7, "yes"), done(20, &L::yesDone)}},
        {"momLOOKATQUILLABACKSIDEcopy2_491", {at(11).hostInOwner().onPass(2, level.loopCnt).stop()
                                                  .call(&L::dressSearched)}},
        {"momcomelookatquillacopy_494",     {done(39, &L::tryItNow)}},
        {"Mc_Zorelaughanimation_622",       {key(5, "happy"), at(26).stopSound(SOUND_HAPPY), done(29, &L::tryDone)}},
        {"out3_623",                        {done(5, &L::removeGreen)}},
        {"in5_625",                         {done(5, &L::afterPartyDress)}},
        {"Mc_Zoreincristmuswowanimationcopy_410", {key(6, "wow"), at(16).stop().in("quilla1").hostTo("thankAnim")}},
        {"Mc_ZoreItssopretty1_627",         {key(5, "talk"), key(36, "stopTalk"), handOn(40, "thankMomDiag")}},
        {"Mc_ZorethankyoumoM_628",          {key(7, "thank"), key(34, "stopTalk"), doneIn(38, "quilla1", &L::thankDone)}},

        // The jewel counter.
        {"Mc_Zoresurchinganimationcopy2_508", {done(35, &L::askForNeck)}},
        {"Mc_Zoresurchinganimationcopy3_509", {done(27, &L::didntLikeFirst)}},
        {"Mc_Zorenoanimationanimationcopy2_511", {passes(11, 2, &L::askElse)}},
        {"Mc_Zoreincristmuswowanimation_512", {key(7, "wow"), done(28, &L::wowDone)}},
        {"Mc_Zorematchingearrings1_533",    {key(11, "happy"), at(31).stop().hostInOwner().run(show(level.neckCnt2, true))
                                                                  .call(&L::wearEarings)}},
        {"Mc_Zorenarmalmirrorcheck_526",    {key(9, "happy"), at(29).stopSound(SOUND_HAPPY), done(30, &L::wearEars)}},

        // The shoes.
        {"momcomenormal1copy4_346",         {done(9, &L::shoesTaken)}},
        {"momcomenormald2_500",             {done(41, &L::praiseDone)}},
        {"momcomenormald3_502",             {done(42, &L::quillaSaeThanks)}},
        {"Mc_Zorethankyou_528",             {key(11, "thank"), done(31, &L::thankShoesDone)}},
        {"quillowalkforpose1copy3_645",     {at(29).stopSound(SOUND_WALK), done(30, &L::walkShoesDone)}},
        {"momcomenormald2copy2_501",        {done(65, &L::quillaSaeOkNow)}},
        {"Mc_Zorenarmalcopy22_640",         {key(7, "ok"), done(37, &L::walkShoesDone1)}},

        // What the level places itself: the two bubbles, the changing room and its clock.
        {"hintquillaL_2_646",               bubble(&L::actHintH)},
        {"hintMOML_2_651",                  {at(1).stop(), at(5).inOwner().stop().call(&L::actHintM)}},
        {"mc_changingroom_394",             {at(1).stop(), at(7).stop().inOwner().call(&L::roomOpened), at(8).stop()}},
        {"Mc_clockHand_1_nwatch_487",       {at(1).stop(), done(146, &L::clockDone)}},

        // The mirror's own versions of the dress talks and the thanks: they only stand still when over.
        {"Mc_ZoreinlooseIt_ssobigcopy2_396", {handOn(31, "blank")}},
        {"Mc_ZoreinlooseIt_ssobigcopy3_400", {handOn(29, "blank")}},
        {"Mc_Zoreintightnoanimationcopy_401", {handOn(67, "blank")}},
        {"Mc_ZoreItssopretty1copy_413",     {handOn(40, "thankMomDiag")}},

        // Things that only say whether they take presses: what is carried takes none, and the cap and the
        // sunglasses can be picked only while they hang in their place.
        {"HanddragL_2_655",                 {at(1).stop().run([](Clip& clip) { clip.ignorePresses(); })}},
        {"Mc_Zoredrag_663",                 {at(1).stop().run(deaf)}},
        {"fgjhgj_388",                      {at(1).stop().run(whole), at(2).stop().run(deaf)}},
        {"Symbolkkcopy2_582",               {at(1).run(whole)}},
    };
    // clang-format on
}

} // namespace tovarin
