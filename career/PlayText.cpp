/*
 * Appends a string to a label one character at a time in a routine begun at start, then shows a
 * button. Text already in the label stays in front of what is typed.
 */
#include "career/PlayText.h"

#include "platform/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/World.h"

namespace sitework {

namespace {

// Bytes of the UTF-8 character that starts at `at`, so a letter is never split.
std::size_t letterLength(const std::string& text, std::size_t at) {
    std::size_t length = 1;
    // UTF-8 continuation bytes have 10 as their top two bits. For "é", bytes C3 A9, A9 masked with
    // C0 gives 80, so the length becomes 2.
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

} // namespace

void PlayText::registerType(sw::TypeRegistry& registry) {
    registry.add<PlayText>("PlayText")
        .field("objectiveText", &PlayText::objectiveText)
        .field("_string", &PlayText::_string)
        .field("gotItButton", &PlayText::gotItButton);
}

void PlayText::start() {
    startRoutine(typeText());
}

sw::Routine PlayText::typeText() {
    for (std::size_t at = 0; at < _string.size();) {
        const std::size_t length = letterLength(_string, at);
        if (objectiveText) {
            objectiveText->setText(objectiveText->text() + _string.substr(at, length));
        }
        at += length;
        // The wait also follows the last letter, so the button comes one pause after it.
        co_await wt;
    }
    if (gotItButton) {
        gotItButton->setActive(true);
    }
}

} // namespace sitework
