#pragma once
// Every header of the app layer includes this first: the layer sits on top,
// and only its own targets (and the program, tests and benchmarks linking it)
// may include it. A task window or a shared service that reaches up to the
// hub or the start-up fails to build here.
#ifndef PODBOR_APP_LAYER
#error "app/ is the top layer: task windows (windows) and shared services (ui) must not include it"
#endif
