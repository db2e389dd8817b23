#include "PlotState.h"

namespace tavrolin {

TPlotState PlotState;

} // namespace tavrolin
