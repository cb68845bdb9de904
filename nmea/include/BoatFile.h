#pragma once

#include "ReadingRules.h"

#include <optional>
#include <string>
#include <string_view>

// The corrections of a boat and its instruments from its boat file, in TOML, with the tables
// and keys of the man page, each optional: each key given replaces its value in rules. What is
// wrong with the file, with its name, the line and the key, or nothing; rules change only when
// nothing is.
std::optional<std::string> ReadBoatFile(const std::string& path, SReadingRules& rules);

// The same from the text of a boat file, called name in the messages.
std::optional<std::string> ReadBoatText(
    std::string_view text, const std::string& name, SReadingRules& rules);
