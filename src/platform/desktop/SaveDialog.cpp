/*
 * Runs zenity as a child process and writes the bytes once it has ended. The constructor starts
 * it, poll() collects its exit status and answer without blocking, and the destructor settles a
 * dialog that is still open. A _dialog of 0 marks the matter as settled, so the bytes are not
 * written twice.
 */
#include "platform/desktop/SaveDialog.h"

#include "platform/system/Documents.h"

#include <climits>
#include <csignal>

#include <fcntl.h>
#include <glib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tovarin {

namespace {
// Left to itself, zenity ends with status 1 both when it is cancelled and when it cannot show itself.
constexpr int CANCELLED = 10;
} // namespace

SaveDialog::SaveDialog(Platform& platform, std::filesystem::path suggestedFile,
                       std::vector<std::uint8_t> content)
    : _platform(platform), _suggested(std::move(suggestedFile)), _bytes(std::move(content)) {
    std::error_code ignored;
    std::filesystem::create_directories(_suggested.parent_path(), ignored);

    const std::string filename = "--filename=" + _suggested.string();
    const char* command[] = {"zenity", "--file-selection", "--save", "--confirm-overwrite", filename.c_str(),
                             nullptr};
    g_auto(GStrv) environment = g_get_environ();
    for (const char* status : {"ZENITY_CANCEL", "ZENITY_ESC"})
        environment = g_environ_setenv(environment, status, std::to_string(CANCELLED).c_str(), TRUE);
    // G_SPAWN_DO_NOT_REAP_CHILD leaves the child's exit status for waitpid() in poll() to collect.
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD |
                                                G_SPAWN_STDERR_TO_DEV_NULL);

    if (g_spawn_async_with_pipes(nullptr, const_cast<char**>(command), environment, flags, nullptr, nullptr,
                                 &_dialog, nullptr, &_answerPipe, nullptr, nullptr))
        fcntl(_answerPipe, F_SETFL, O_NONBLOCK);
    else
        saveNewFile(platform, _suggested, _bytes);
}

SaveDialog::~SaveDialog() {
    // Polling first honours an answer that has already come.
    if (!poll()) {
        kill(_dialog, SIGKILL);
        waitpid(_dialog, nullptr, 0);
        saveNewFile(_platform, _suggested, _bytes);
    }
    if (_answerPipe >= 0)
        close(_answerPipe);
}

bool SaveDialog::poll() {
    if (_dialog == 0)
        return true;
    // Stays -1 if waitpid() fails, which does not read as a normal exit, so the bytes are still
    // kept.
    int status = -1;
    if (waitpid(_dialog, &status, WNOHANG) == 0)
        return false;
    _dialog = 0;

    // Status 0 with a path saves there, replacing any file of that name; status 10 drops the
    // bytes; anything else, such as status 1 or an empty answer, saves under the suggested name.
    if (const std::string chosen = status == 0 ? readAnswer() : ""; !chosen.empty())
        saveFile(_platform, chosen, _bytes);
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != CANCELLED)
        saveNewFile(_platform, _suggested, _bytes);
    return true;
}

std::string SaveDialog::readAnswer() const {
    std::string answer(PATH_MAX, '\0');
    answer.resize(std::max<ssize_t>(read(_answerPipe, answer.data(), answer.size()), 0));
    if (answer.ends_with('\n'))
        answer.pop_back();
    return answer;
}

} // namespace tovarin
