-- The busiest frame of the booth: a driver's papers on the desk and the cash desk open.
package.path = debug.getinfo(1, "S").source:match("^@(.-)[^/]*$") .. "?.lua;" .. package.path
require "booth"

start_on_day(6)
open_the_booth()
charge("CarKey")
wait(1)
local drawn = measure(function() wait(5) end)
report("booth_frame_ms", drawn.frame_ms)
report("booth_best_ms", drawn.best_ms)
report("booth_draw_calls", drawn.draw_calls)
