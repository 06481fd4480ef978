// A table window that reaches up into the application: the layer check must
// refuse it.
#include "app/mainmenu.h"
#include "tables/tablewindow.h"
