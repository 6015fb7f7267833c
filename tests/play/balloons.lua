-- The first driver is interrupted by the cash desk, bridges back, and says his line again.
-- playtest: --overlay balloons

require "support"

new_game()
await_ready("OpenBooth", 20)
click("OpenBooth")

await("I could tell you a thing or two.", 30)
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
