#pragma once

#include "LineSplitter.h"
#include "StreamProcessor.h"

#include <string_view>

namespace NmeaTest {

// A whole log through the splitter to the processor, as the program reads a file.
inline void ReadLog(CStreamProcessor& processor, std::string_view log)
{
    CLineSplitter splitter;
    const auto onPiece
        = [&processor](const SLinePiece& piece) { processor.ProcessPiece(piece, 0); };
    splitter.Feed(log, onPiece);
    splitter.Finish(onPiece);
    processor.EndOfLog();
}

} // namespace NmeaTest
