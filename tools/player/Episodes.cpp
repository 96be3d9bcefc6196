// The game's four episodes, each a level or two in a row, as the player wins them from the menu.

#include "player/Episodes.h"

#include "player/WishBooks.h"

namespace tovarin {

bool playEpisodesBefore(Player& player, int episode) {
    const std::vector<std::vector<const WishBook*>> episodes = {{&homeWishes()},
                                                                {&mallWishes()},
                                                                {&roomWishes(), &showWishes()},
                                                                {&dressingWishes(), &finaleWishes()}};
    for (int played = 0; played + 1 < episode; ++played) {
        player.startFromMenu();
        for (const WishBook* level : episodes[played])
            if (!player.playLevel(*level))
                return false;
    }
    return true;
}

} // namespace tovarin
