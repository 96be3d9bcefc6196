#pragma once

#include <string>

namespace tovarin {

class Driver;

/// Carries out one line of tovarin-drive's input, and gives the line of JSON that answers it.
std::string answer(Driver& driver, const std::string& line);

} // namespace tovarin
