/*
 * Builds each line whole in memory, then writes and flushes it in one go, so its key, text and
 * line end stay together.
 */
#include "engine/core/Console.h"

#include <cstdio>
#include <cstdlib>

namespace
{

void WriteLine(std::FILE* Stream, FTextView Text)
{
    std::string Line;
    for (const char Byte : ToUtf8(Text))
    {
        if (Byte == '\n' || Byte == '\r')
        {
            // A line feed between a and b is written as a\nb, four visible characters.
            Line += Byte == '\n' ? "\\n" : "\\r";
        }
        else
        {
            Line += Byte;
        }
    }
    Line += '\n';
    std::fwrite(Line.data(), 1, Line.size(), Stream);
    std::fflush(Stream);
}

} // namespace

void Report(FTextView Key, FTextView Value)
{
    WriteLine(stdout, FString(Key) + u": " + Value);
}

void Fatal(FTextView Message)
{
    WriteLine(stderr, FString(u"Fatal error: ") + Message);
    std::exit(EXIT_FAILURE);
}
