// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Change.h"
#include "model/Translatable.h"

#include <array>

namespace tavrolin {

// A kind of change offered after a run, in the change dialog's words (with
// their access keys): the choice, the value's label and its range; and
// whether a gas is chosen for it.
struct ChangeKindText {
    ChangeKind Kind;
    const char* Choice;
    const char* Value;
    const char* Range;
    bool NeedsGas;
};

// The desktop's dialog and the page's panel are both built from this table,
// in its order, which is ChangeKind's.
inline constexpr std::array<ChangeKindText, 5> kChangeKinds{{
    {ChangeKind::Add, Translatable("ChangeDialog", "A&dd a gas"),
     Translatable("ChangeDialog", "A&mount (M):"), Translatable("ChangeDialog", "0 to 4 mol/L"),
     true},
    {ChangeKind::Remove, Translatable("ChangeDialog", "&Remove a gas"),
     Translatable("ChangeDialog", "A&mount (M):"),
     Translatable("ChangeDialog", "0 to 4 mol/L, no more than there is"), true},
    {ChangeKind::Temperature, Translatable("ChangeDialog", "New &temperature"),
     Translatable("ChangeDialog", "Te&mperature (°C):"),
     Translatable("ChangeDialog", "250 to 450 °C"), false},
    {ChangeKind::Volume, Translatable("ChangeDialog", "New &volume"),
     Translatable("ChangeDialog", "&Factor (volume ×):"),
     Translatable("ChangeDialog", "0.25 to 4: 0.5 halves the volume, 2 doubles it"), false},
    {ChangeKind::LabelIodine, Translatable("ChangeDialog", "&Label iodine"),
     Translatable("ChangeDialog", "&Share labelled:"),
     Translatable("ChangeDialog",
                  "above 0, at most 1: the share of the iodine atoms now in I2; once"),
     false},
}};

} // namespace tavrolin
