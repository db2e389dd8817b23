#include "PlotPicture.h"

namespace tavrolin {

PictureResult WritePlotPicture(TReactionState& /*reaction*/, int /*width*/, double /*scale*/,
                               const std::string& /*file*/) {
    return {};
}

} // namespace tavrolin
