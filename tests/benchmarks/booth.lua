-- The steps that the benchmark scripts share. They run with --config cheat, and find the play-tests' own beside them.
package.path = debug.getinfo(1, "S").source:match("^@(.-)[^/]*$") .. "../play/?.lua;" .. package.path
require "support"
require "shift"

-- From the morning's paper into the open booth, with the day's guides put away.
function open_the_booth()
  read_the_paper()
  click("OpenBooth")
  for _ = 1, 10 do
    wait(1.5)
    local guide
    for _, thing in ipairs(screen()) do
      if thing.path:match("/Volume/Close$") then guide = thing.path end
    end
    if not guide then return end
    click_when_ready(guide)
  end
end

-- Prints a figure as a line of its own, for the benchmark command to read.
function report(name, value)
  print(("%s %.3f"):format(name, value))
end
