#pragma once

#include <string>

namespace tovarin {

/// True for a well-formed http or https address. Nothing else may be handed to the system's opener, which
/// would as readily start a program or read an option.
bool isWebAddress(const std::string& url);

} // namespace tovarin
