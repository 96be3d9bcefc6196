#include "storm/TenGames.h"

#include "player/Episodes.h"
#include "player/WishBooks.h"

#include <malloc.h>

namespace tovarin {

namespace {
/// Long enough for the win screen to offer its button, and for the menu to settle.
constexpr int WIN_SCREEN_TICKS = 200, MENU_TICKS = 50;
} // namespace

std::vector<std::size_t> heapAfterGames(int games) {
    PlayableGame game;
    game.passPreloader();
    std::vector<std::size_t> inUse;
    for (int played = 0; played < games; ++played) {
        Player player(game);
        if (!playEpisodesBefore(player, 5) || !game.get("youWin"))
            return {};
        game.tick(WIN_SCREEN_TICKS);
        game.tap("BtnPlayAgain");
        game.tick(MENU_TICKS);
        if (!game.get("welcome") && !game.get("tutorial"))
            return {};
        inUse.push_back(mallinfo2().uordblks);
    }
    return inUse;
}

} // namespace tovarin
