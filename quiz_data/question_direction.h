#pragma once

// Which way a Self Test question asks: the flag shown and its name chosen, or the name shown and
// its flag chosen.
enum class QuestionDirection { NameTheFlag, FindTheFlag };
