-- The first driver's lines wait for the reader, and one is interrupted by the cash desk, bridges back, and is said again.
-- playtest: --overlay balloons

require "support"

new_game()
await_ready("OpenBooth", 20)
click("OpenBooth")

-- Untouched, with auto-continue off as at first, a line stays for the reading time after it has typed.
await("I could tell you a thing or two.", 30)
local shown = 0
while not visible("One: it rained.") do
  wait(0.05)
  shown = shown + 0.05
  assert(shown < 7, "a booth line does not go on by itself")
end
assert(shown > 5, ("a booth line went after %.2f s, too soon to read"):format(shown))
click("Till")
await_ready("VanKey")
click("VanKey")
await("One: it rained.", 20)
await("Two: it is raining.")
click("PrintKey")

await("Do you mind? I hadn't finished.")
shot("balloon-feedback")
await("Now, where was I?")
await("Two: it is raining.")
await("That is all.")
