// The big-font letters that the stage result and the game over spell their
// words with. They are DemoTextTask letters when that class is built; until
// then a plain big-font letter with the same operations (update, draw, the
// state in `life`: 1 at rest) takes their place.
#pragma once

#include <memory>

#include "engine/Character.h"

#if __has_include("scenes/DemoTextTask.h")
#include "scenes/DemoTextTask.h"
namespace brennic {
using ScreenLetter = DemoTextTask;
}  // namespace brennic
#else
namespace brennic {

class PlainLetterTask : public Character {
public:
    PlainLetterTask(int x, int y, int letter);
    void Update() override;
    void Draw() override;

private:
    char text_[2];
};

using ScreenLetter = PlainLetterTask;

}  // namespace brennic
#endif

namespace brennic {

// A new letter at screen (x, y).
std::unique_ptr<ScreenLetter> NewScreenLetter(int x, int y, char letter);

}  // namespace brennic
