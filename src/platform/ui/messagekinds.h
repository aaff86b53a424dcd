#pragma once
// What a message box is: its icon, its buttons and the answer it gave.
// Apart from the boxes themselves, so that the test hook can name them.

namespace ui {

enum class Icon { Error, Warning, Question, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

} // namespace ui
