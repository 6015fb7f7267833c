-- A monologue waits for a variable, then speaks of its new value; both lines reach the booth's log.
-- playtest: --overlay dialogue --scene stage

await_ready("Muse")
click("Muse")
await("Not a coin.")
shot("waiting")
wait(0.3)
click({500, 800})  -- Anywhere will do.
wait(5)
assert(not visible("MaraBalloon"), "it went on before the money came")

click("Earn")
await("Rb 120!")
shot("released")
await_ready("OpenBoothLog")
click("OpenBoothLog")
await_ready("BoothLog/Frame/Sheet/Close")
assert(visible("Not a coin.") and visible("Rb 120!"))
