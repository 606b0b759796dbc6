// The rater kit: everything that a rater may use. None of it touches a file, the screen, the clock
// or the heap. raters/README.md shows how a rater is put together.
#pragma once

#include "lib/text/rate_table.hpp"
#include "rating/bonus.hpp"
#include "rating/car.hpp"
#include "rating/drivers.hpp"
#include "rating/excess.hpp"
#include "rating/grid.hpp"
#include "rating/incidents.hpp"
#include "rating/lookup.hpp"
#include "rating/premium.hpp"
#include "rating/rate_set.hpp"
#include "rating/scheme.hpp"
