#include "drive_harness.h"
#include <gtest/gtest.h>
