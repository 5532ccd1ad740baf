// Constants for the tests' angle arithmetic.
#pragma once

namespace test_common {

constexpr double kPi = 3.14159265358979323846;

}  // namespace test_common
