/*
 * Provides NewScreenLetter, which builds a ScreenLetter from a position and a character. When no
 * DemoTextTask header exists, it also provides a letter task that draws its one character at once
 * and holds still.
 */
#include "scenes/ScreenLetters.h"

#include "engine/Font.h"

namespace brennic {

#if !__has_include("scenes/DemoTextTask.h")
PlainLetterTask::PlainLetterTask(int x0, int y0, int letter) : Character(MapObject{}) {
    type = 30;
    x = x0;
    y = y0;
    drawLayer = 2;
    // text_ holds the letter plus a terminator, so DrawString receives a one-character string.
    text_[0] = static_cast<char>(letter);
    text_[1] = 0;
}

void PlainLetterTask::Update() {
    life = 1;  // at rest at once
    ++frame;
}

void PlainLetterTask::Draw() { DrawString(text_, static_cast<int>(x), static_cast<int>(y), 1); }
#endif

std::unique_ptr<ScreenLetter> NewScreenLetter(int x, int y, char letter) {
    return std::make_unique<ScreenLetter>(x, y, static_cast<int>(letter));
}

}  // namespace brennic
