#pragma once

#include "engine/audio/AudioClip.h"

namespace magpie {

/// Every sound of the game. The ones marked as loops join up without a click.
enum class Sound {
    // The sound manager's named sounds. The two results and `GPHero` are made to loop in the background.
    Button,
    LevelComplete,
    LevelFail,
    Checkpoint,
    GPHero, ///< Action music; a loop.
    CoinCollect,

    // Music and stings
    NightTheme, ///< A loop.
    Success,
    Failure,
    LevelUp,
    Spotted,

    // Screens
    Beep,
    Denied,
    Popup,
    ClockTick,
    TypeKey,
    Typing, ///< A loop.
    CashRegister,

    // Moving and taking
    Step,
    StepAlt,
    Footsteps,    ///< A loop at a walking pace.
    RunningSteps, ///< A loop at a running pace.
    Jump,
    Land,
    Pickup,
    DoorOpen,
    DoorClose,
    MetalGate,
    GlassBreak,

    // Locks
    LockClick,
    LockClickLow,
    LockClickHigh,
    LockSet, ///< The pick has found the spot where the pins set.
    LockTick,
    LockRattle, ///< A loop.
    LockTurn,   ///< A loop.
    LockBreak,
    LockOpen,
    PlugIn,
    WireCut,
    Drill, ///< A loop.

    // Creatures and machines
    Bark,
    Growl,
    Snore, ///< A loop.
    Grunt,
    Roar,
    Whistle,
    Siren, ///< A loop.
    Alarm, ///< A loop.
    EngineStart,
    Engine, ///< A loop at idle: raise the pitch with the speed.
    Horn,
    Phone, ///< A loop.

    // Fights
    Punch,
    Kick,
    Whoosh,
    Chop,
    Slam,
    Gunshot,
    Explosion,
    LaserZap,
    LaserHum, ///< A loop.
    Taser,
    Fireball,
    Fire, ///< A loop.

    Count
};

/// The clip of a sound, named as its member is. It costs nothing until it is heard.
AudioClipPtr ClipOf(Sound sound);

} // namespace magpie
