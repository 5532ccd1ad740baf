// What AUTOPILOT_DEBUG prints besides each try: what was near the player
// when it was hit, and the state of the play every few seconds.
#pragma once

namespace brennic_autopilot {

// How often the state is printed.
constexpr long long kReportStateEvery = 300;

void ReportHit(long long frame);
void ReportState(long long frame);

}  // namespace brennic_autopilot
