#include "PlotPicture.h"

namespace tavrolin {

PictureOutcome WritePlotPicture(TReactionState& /*reaction*/, int /*width*/, double /*scale*/,
                                const std::string& /*file*/) {
    return PictureOutcome::NotAvailable;
}

} // namespace tavrolin
