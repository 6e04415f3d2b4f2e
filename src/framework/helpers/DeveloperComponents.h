#pragma once

// Tools, samples and markers for developers. No scene of the game holds one.

#include "engine/core/Component.h"

namespace magpie {

class Button;
class Text;

/// When it starts, has the command interpreter `cmd` commit all changed files, and logs what that prints. Where there
/// is no such program it logs the failure.
class GitCommandExecutor : public Component {
public:
    void OnStart() override;
};

/// Two operations to try buttons on.
class Example : public Component {
public:
    Ref<Button> button_1, button_2;
    Ref<Text> text;

    /// Kept without a caller: the demonstration component's button, which no scene of this game carries.
    void debug();
    /// Shows a random letter.
    void change();
};

/// Remembers the pool that its object came from.
class PooledObject : public Component {
public:
    Ref<Component> pool;
};

// Markers without behaviour.

class InputsControler : public Component {};
class TestLog : public Component {};

} // namespace magpie
