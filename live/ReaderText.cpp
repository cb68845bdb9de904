/*
 * Translates messages by matching them against a table of English patterns. Translated tries the
 * patterns in table order, takes the captured parts of the first that matches, translates those
 * marked as reasons by the same route, and puts them into the translated text. When no pattern
 * fits the message or one of its reasons, the failure passes up through the nested calls and
 * Translated returns the English as it came. The patterns are compiled once, on first use, and
 * shared by later calls.
 */
#include "ReaderText.h"

#include <QRegularExpression>
#include <optional>
#include <vector>

namespace {

// A message of the reader as it writes it, and its translation. The parts in reasons, one bit a
// captured part from the first, are messages of their own and are translated in turn.
struct SPhrase
{
    // A regular expression, so a dot or bracket that belongs to the message must be escaped. Its
    // groups fill %1, %2 and %3 of text in order.
    const char* english;
    const char* text;
    // 0b10 marks the second part alone: in "cannot look up %1: %2" the first part stays as it is
    // and the second is translated.
    unsigned reasons = 0;
};

// Tried in order: the first that matches the whole message is taken.
constexpr SPhrase kPhrases[] = {
    {"connection lost: (.+); trying again in (\\d+) s",
        QT_TRANSLATE_NOOP("CReaderText", "connection lost: %1; trying again in %2 s"), 0b1},
    {"cannot connect: (.+); trying again in (\\d+) s",
        QT_TRANSLATE_NOOP("CReaderText", "cannot connect: %1; trying again in %2 s"), 0b1},
    {"looking up (.+)", QT_TRANSLATE_NOOP("CReaderText", "looking up %1")},
    {"connecting to (.+)", QT_TRANSLATE_NOOP("CReaderText", "connecting to %1")},
    {"connected", QT_TRANSLATE_NOOP("CReaderText", "connected")},
    {"no answer in (\\d+) s", QT_TRANSLATE_NOOP("CReaderText", "no answer in %1 s")},
    {"nothing received in (\\d+) s", QT_TRANSLATE_NOOP("CReaderText", "nothing received in %1 s")},
    {"closed by the other end", QT_TRANSLATE_NOOP("CReaderText", "closed by the other end")},
    {"cannot send the subscription: (.+)",
        QT_TRANSLATE_NOOP("CReaderText", "cannot send the subscription: %1"), 0b1},
    {"sent in part", QT_TRANSLATE_NOOP("CReaderText", "sent in part")},
    {"cannot receive: (.+)", QT_TRANSLATE_NOOP("CReaderText", "cannot receive: %1"), 0b1},
    {"cannot look up (.+?): (.+)", QT_TRANSLATE_NOOP("CReaderText", "cannot look up %1: %2"), 0b10},
    {"cannot find (.+?): (.+)", QT_TRANSLATE_NOOP("CReaderText", "cannot find %1: %2"), 0b10},
    {"cannot listen on (.+?): (.+) is not a numeric address \\((.+)\\)",
        QT_TRANSLATE_NOOP("CReaderText", "cannot listen on %1: %2 is not a numeric address (%3)"),
        0b100},
    {"cannot listen on (.+?): another program already listens on this port; programs share a "
     "port only for broadcast datagrams, each listening on 0\\.0\\.0\\.0, :: or the broadcast "
     "address",
        QT_TRANSLATE_NOOP("CReaderText",
            "cannot listen on %1: another program already listens on this port; programs share a "
            "port only for broadcast datagrams, each listening on 0.0.0.0, :: or the broadcast "
            "address")},
    {"cannot listen on (.+?): (.+)", QT_TRANSLATE_NOOP("CReaderText", "cannot listen on %1: %2"),
        0b10},
    // The system's texts that a network source meets, as the C library writes them in English.
    {"Connection refused", QT_TRANSLATE_NOOP("CReaderText", "Connection refused")},
    {"Connection reset by peer", QT_TRANSLATE_NOOP("CReaderText", "Connection reset by peer")},
    {"Connection timed out", QT_TRANSLATE_NOOP("CReaderText", "Connection timed out")},
    {"Software caused connection abort",
        QT_TRANSLATE_NOOP("CReaderText", "Software caused connection abort")},
    {"No route to host", QT_TRANSLATE_NOOP("CReaderText", "No route to host")},
    {"Network is unreachable", QT_TRANSLATE_NOOP("CReaderText", "Network is unreachable")},
    {"Network is down", QT_TRANSLATE_NOOP("CReaderText", "Network is down")},
    {"Host is down", QT_TRANSLATE_NOOP("CReaderText", "Host is down")},
    {"Address already in use", QT_TRANSLATE_NOOP("CReaderText", "Address already in use")},
    {"Cannot assign requested address",
        QT_TRANSLATE_NOOP("CReaderText", "Cannot assign requested address")},
    {"Permission denied", QT_TRANSLATE_NOOP("CReaderText", "Permission denied")},
    {"Broken pipe", QT_TRANSLATE_NOOP("CReaderText", "Broken pipe")},
    {"Name or service not known", QT_TRANSLATE_NOOP("CReaderText", "Name or service not known")},
    {"Temporary failure in name resolution",
        QT_TRANSLATE_NOOP("CReaderText", "Temporary failure in name resolution")},
    {"No address associated with hostname",
        QT_TRANSLATE_NOOP("CReaderText", "No address associated with hostname")},
};

struct SPattern
{
    QRegularExpression english;
    const SPhrase* phrase;
};

// Keeps the order of kPhrases, where the two special phrases for "cannot listen on" must stand
// before the general one, which would match their messages too.
const std::vector<SPattern>& Patterns()
{
    static const std::vector<SPattern> patterns = [] {
        std::vector<SPattern> made;
        // phrase must be a reference, since its address is kept: that of a loop copy would dangle.
        // Anchoring makes a pattern match the whole message and not a piece of a longer one.
        for (const SPhrase& phrase : kPhrases)
            made.push_back({QRegularExpression(QRegularExpression::anchoredPattern(
                                QString::fromLatin1(phrase.english))),
                &phrase});
        return made;
    }();
    return patterns;
}

// For "cannot connect: Connection refused; trying again in 5 s", the mask 0b1 sends "Connection
// refused" through here again, while "5" goes in unchanged. The recursion ends because a reason is
// shorter than the message around it.
std::optional<QString> Translate(const QString& english)
{
    for (const SPattern& pattern : Patterns()) {
        const QRegularExpressionMatch match = pattern.english.match(english);
        if (!match.hasMatch())
            continue;
        QStringList parts;
        // Group 0 is the whole match, so the parts start at 1 and group i has bit i - 1 in
        // reasons.
        for (int i = 1; i <= match.lastCapturedIndex(); ++i) {
            QString part = match.captured(i);
            if (pattern.phrase->reasons & (1u << (i - 1))) {
                const std::optional<QString> reason = Translate(part);
                // The first pattern that matches decides: an unknown reason gives up the whole
                // message, and later patterns are not tried.
                if (!reason)
                    return std::nullopt;
                part = *reason;
            }
            parts << part;
        }
        // The table holds only the marked source text; the lookup happens here, so it follows the
        // translator installed at the time of the call.
        QString text = CReaderText::tr(pattern.phrase->text);
        // In one pass, so that a part holding %1 is left as it is.
        switch (parts.size()) {
        case 0:
            return text;
        case 1:
            return text.arg(parts[0]);
        case 2:
            return text.arg(parts[0], parts[1]);
        // Three parts are the most that a phrase in the table captures; a fourth would need a case
        // of its own.
        default:
            return text.arg(parts[0], parts[1], parts[2]);
        }
    }
    return std::nullopt;
}

} // namespace

QString CReaderText::Translated(const std::string& message)
{
    const QString english = QString::fromStdString(message);
    return Translate(english).value_or(english);
}
