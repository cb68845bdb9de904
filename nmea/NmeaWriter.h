#pragma once

#include "WindOutput.h"

#include <string>

// The filter output: every input line as it came, and after each apparent wind that gave a
// true wind, an MWV with T and, when a heading is known, an MWD, with the talker given.
class CNmeaWriter : public CWindOutput
{
public:
    CNmeaWriter(std::string& out, std::string talker)
        : m_out(out)
        , m_talker(std::move(talker))
    { }

    void OnInputLine(std::string_view text, std::string_view ending) override;
    void OnTrueWind(const SComputedWind& computed) override;

private:
    std::string& m_out;
    std::string m_talker;
    std::string m_body;
};
