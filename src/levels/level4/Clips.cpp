#include "levels/level4/Clips.h"

#include "levels/kit/Cues.h"
#include "levels/level4/Step4_Tovarin.h"

namespace tovarin {

// An animation acts on the story only where the level itself shows it; its stops, its direct sound stops
// and the label jumps that test nothing act wherever it stands.
std::vector<ClipScript> level4Clips() {
    using namespace cues;
    using L = Step4_Tovarin;

    // clang-format off
    return {
        {"hintquilla1L_3copy_1095",        bubble(&L::actHintH)},
        {"hintteacher1L_3_1098",           bubble(&L::actHintM)},
        {"hintdado1L_3copy2_1089",         bubble(&L::actHintL)},
        {"hintrozi1L_3copy2_1092",         bubble(&L::actHintJ)},
        {"hintrose_1101",                  bubble(&L::actHintR)},
        {"Mc_teacherstanding_1086",        {at(1).stop().run([](Clip& teacher) { teacher.takePressesAsWhole(); })}},
        {"Tchr_stndd1_1087",               {key(16, "eveng"), done(195, &L::mamTalkDone)}},
        {"out1copy5_960",                  {done(8, &L::mamWent)}},
        {"uikuhkuhk_965",                  {done(20, &L::startShow)}},
        {"uikuhkuhkin_1063",               {done(6, &L::startShow)}},
        {"walk1_1058",                     {at(45).stop().stopSound(SOUND_WALK).hostInOwner().effect("camera"),
                                            at(45).hostTo("posAnim")}},
        {"ziruzwalk_1075",                 {at(45).stop().hostTo("posAnim")}},
        {"Mc_Dadosaluteanimation_1052",    {done(24, &L::dadoArrived)}},
        {"Mc_roziremoveglass1_1048",       {key(9, "spacs"), at(27).stopSound(SOUND_CAPR), done(33, &L::roziArrived)}},
        {"quillafrontwalk_1012",           {at(50).stop().stopSound(SOUND_WALK).hostInOwner().effect("camera"),
                                            at(50).hostTo("scarfAnim")}},
        {"outli_989",                      {done(10, &L::allWent)}},
        {"outlicopy_1066",                 {done(6, &L::allWent)}},
        {"Mc_Zoreinmorvanewearnormalpose_1041", {at(9).stop().hostInOwner().effect("cclap").effect("camera")
                                                     .hostTo("holdAnim")}},
        {"Mc_Zorehandonwaist1_1022",       {at(9).stop().hostTo("spinAnim")}},
        {"gfgf_1023",                      {at(12).hostInOwner().onPass(3).stop()}},
        {"Mc_Zorescarftowardsanotherside_1014", {at(10).stop().hostTo("kissAnim")}},
        {"Bnormalflankkiss1copy4_1021",    {key(6, "kiss"), at(17).hostInOwner().onPass(2).stop().call(&L::kissDone)}},
        {"Mc_Zoreinmorvanewearnormalposelaugh_1044", {at(1).stop().hostTo("backToNormalAnim")}},
        {"outdezcopy_1072",                {done(6, &L::dezWent)}},
        {"quillafrontwalkcopy2_1013",      {at(45).stop().stopSound(SOUND_WALK).hostInOwner().call(&L::givePose)}},
        {"Mc_Zoreinmorvanewearnormalpose1_1045", {done(9, &L::endThisLevel)}},
        {"FDYHFGH_1111",                   {at(1).run([](Clip& scenery) { scenery.ignorePresses(); })}},
    };
    // clang-format on
}

} // namespace tovarin
