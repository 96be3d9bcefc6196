/*
 * Ties the frames of level 1's animations to sounds, stops and steps of the story. Each row names
 * a clip and lists its cues by frame, and a step is given as a pointer to a method of
 * Step1_Tovarin. Control goes back and forth: a serve puts a pose on an animation, and a cue near
 * its end calls the method that chooses the next look or wish. So servePen starts a drawing, and
 * frame 33 of the drawing clips calls drawingDone. The closing talk needs no serve between its
 * steps, as each one from callMom to quillaOkDone starts the clips that lead on.
 */
#include "levels/level1/Clips.h"

#include "levels/kit/Cues.h"
#include "levels/level1/Step1_Tovarin.h"

namespace tovarin {

// An animation acts on the story only where the level itself shows it; its plain stops and its direct sound
// stops act wherever it stands.
std::vector<ClipScript> level1Clips() {
    using namespace cues;
    using L = Step1_Tovarin;
    // Stops the clip and calls a step on one frame, so `doneHere(21, &L::eraseDone)` ends the
    // wiping at frame 21 and moves on to the laugh. The order of the chain matters: the condition
    // stands ahead of the stop here, whereas level 2's `doneIn` stops first, so that the copies in
    // its mirror stand still too. A step has to be a public method of the level without
    // parameters, or its pointer cannot be passed.
    const auto doneHere = [](int frame, void (L::*step)()) {
        return at(frame).hostInOwner().stop().call(step);
    };

    // clang-format off
    return {
        {"hintquilla1_204",              bubble(&L::actHintH)},
        {"Mc_Zorewithpen_86",            {done(33, &L::drawingDone)}},
        {"Mc_Zorewriting_A_B_C_D_97",    {at(29).stopSound(SOUND_PAINT), done(33, &L::drawingDone)}},
        {"Mc_Zoremovebelowkey_94",       {key(2, "swish"), doneHere(21, &L::eraseDone)}},
        {"Mc_Zoremovebelowkeycopy_96",   {key(5, "swish"), doneHere(15, &L::eraseDone)}},
        {"Mc_Zoreeating_98",             {key(7, "lolly"), at(32).stopSound(SOUND_LOLLY),
                                          at(40).hostInOwner().beforePass(2).playFrom(1),
                                          key(47, "lolly"), at(71).stopSound(SOUND_LOLLY),
                                          done(84, &L::lollyDone)}},
        {"Mc_Zorethinkingcopy2_84",      {passes(13, 3, &L::thinkDone)}},
        {"Mc_Zorewithphone_112",         {key(13, "key"), doneHere(23, &L::startEnjoying)}},
        {"Mc_Zorewithheadphonecopy3_115", {at(15).hostInOwner().onPass(4, false).call(&L::enjoyDone)}},
        {"walk1_120",                    {key(4, "walk"), doneHere(35, &L::walkDone)}},
        {"Mc_Zorelookatphone_144",       {passes(13, 1, &L::lookDone)}},
        {"Mc_Zorewithphonecopy4_150",    {at(12).stopSound(SOUND_RING), key(13, "key"), done(17, &L::startConvo)}},
        {"Mc_Zoretaikphone_151",         {key(8, "rHello"), key(70, "no"), key(76, "talk"), key(139, "stopTalk"),
                                          key(177, "bye"), doneHere(204, &L::talkDone)}},
        {"Mc_Zoredisconnecgtphone_175",  {key(12, "key"), done(19, &L::switchOffDone)}},
        {"Mc_Zorewithheadphoned1_176",   {key(5, "talk"), key(85, "stopTalk"), doneHere(87, &L::askCupboard)}},
        {"Mc_Zorelookatcupboardcopy_121", {key(7, "surprise"), doneHere(26, &L::askDress)}},
        {"Mc_Zoreandresscopy_122",       {at(13).hostTo("oldDiag")}},
        {"Mc_Zoreandressd2copy_125",     {key(9, "talk"), key(63, "stopTalk"), doneHere(70, &L::dressDiagDone)}},
        {"Mc_Zorethinking_119",          {passes(13, 3, &L::thinkDone1)}},
        {"Mc_Zoreyesanimationcopy_128",  {key(10, "yes"), key(21, "talk"), key(72, "stopTalk"),
                                          done(78, &L::makeHappy)}},
        {"Mc_Zorecallmomcopy2_129",      {key(9, "mom"), done(35, &L::callMom)}},
        {"in_189",                       {done(8, &L::momCame)}},
        {"momcomelookatquillacopy6_193", {done(47, &L::quillaSaeProblem)}},
        {"Mc_Zorecallmomcopy3_131",      {key(9, "talk"), key(101, "stopTalk"), done(106, &L::listenMom)}},
        {"momcomelookatquilla_191",      {key(4, "yeh"), done(45, &L::quillaAgree)}},
        {"Mc_Zoresaeok_132",             {key(9, "thanks"), done(45, &L::quillaOkDone)}},
        // Scenery: a press on the book is the book's, the stool takes presses, the photo lets them through.
        {"Drawingbook_47",               {at(1).stop().run([](Clip& book) { book.childrenTakePresses = false; })}},
        {"fronttable_89",                {at(1).run([](Clip& stool) { stool.takesPresses = true; })}},
        {"Mc_Zoreincasualwearcry_75",    {at(1).run([](Clip& photo) { photo.takesPresses = false; })}},
    };
    // clang-format on
}

} // namespace tovarin
