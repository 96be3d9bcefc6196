#include "shell/GameModule.h"

namespace tovarin {

namespace {

class EmptyRoot final : public GameModule {
public:
    explicit EmptyRoot(Stage& stage) : GameModule(stage, "Tovarin") {}

    void setPortal(const std::string&) override {}
    void Main() override {}
    void pauseGame() override {}
};

} // namespace

extern "C" std::unique_ptr<GameModule> createTovarin(Stage& stage, Host&) {
    return std::make_unique<EmptyRoot>(stage);
}

} // namespace tovarin
