#pragma once

#include "LineSplitter.h"
#include "StreamProcessor.h"

#include <string_view>

namespace NmeaTest {

// A whole log through the splitter to the processor, as the program reads a file.
inline void ReadLog(CStreamProcessor& processor, std::string_view log)
{
    CLineSplitter splitter;
    const auto onLine = [&processor](std::string_view text, std::string_view ending, bool cut) {
        processor.ProcessLine(text, ending, cut, 0);
    };
    splitter.Feed(log, onLine);
    splitter.Finish(onLine);
    processor.EndOfLog();
}

} // namespace NmeaTest
