#pragma once

namespace tavro {

/// The numbers are saved in the settings, so they never change.
enum class Language {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Hungarian = 10,
    Portuguese = 11,
    Arabic = 12,
};

/// The first of the user's preferred languages that is in the list, or else English. They are read from the
/// environment as for the messages of any other program.
Language getDeviceLanguage();

}  // namespace tavro
