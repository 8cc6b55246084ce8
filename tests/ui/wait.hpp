#pragma once
// Upper bounds of the window tests' waits, in milliseconds: a test goes on as soon as what it waits for is
// there, so a bound only decides how long a failing test takes to say so.
inline constexpr int kWaitShort = 30000; // a window's own work (a query, a report, a job on a fake host)
inline constexpr int kWait = 60000;      // link, job and download events against the simulator
inline constexpr int kWaitLong = 120000; // a push to a throwaway database server
