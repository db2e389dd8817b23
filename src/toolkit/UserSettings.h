// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Reaction.h"

#include <QString>

namespace tavrolin {

// The program's own per-user settings: one file of its own,
// $XDG_CONFIG_HOME/tavrolin1/tavrolin1.conf. It is written only when the
// user does something that is kept; a missing, unreadable or nonsense file
// reads as the defaults, silently.
QString UserSettingsFile();

// The folder of the last successful save, or an empty text when none is
// kept or it is no longer a folder.
QString KeptSaveFolder();
void KeepSaveFolder(const QString& folder);

// Whether the graph window's letter and digit keys act (P, C, 1, 2, 3, V,
// T); on unless the user turned them off.
bool KeptSingleKeys();
void KeepSingleKeys(bool on);

// The language the user chose, by its code, or an empty text to follow the
// system's.
QString KeptLanguage();
void KeepLanguage(const QString& code);

// How a run's steps of 60 s are computed: as designed unless the user chose
// 1-second steps.
StepLength KeptStepLength();
void KeepStepLength(StepLength steps);

} // namespace tavrolin
