-- An unattended stand: the trailer on the title screen, and the way back there from an abandoned challenge.
-- playtest: --config exhibition
require "support"
require "shift"

to_title()
assert(not visible("ExitButton") and not visible("LoadGameButton"))
wait(25)
assert(not visible("Invitation"))
await("Invitation", 8)
wait(3)
shot("trailer")
assert(not hears("music/title"), "the title's music plays over the trailer")
click {960, 540}
await_ready("ChallengeButton", 3)
assert(hears("music/title"), "the title's music did not come back")

click("ChallengeButton")
click_when_ready("OpenBooth")
click_when_ready("RuleBook/Volume/Close")
click_when_ready("OffenseBook/Volume/Close")
await("PauseButton")
assert(variable("IsChallengeModeVar") and not visible("ScreenshotButton"))

await("SecondsLeft", 62)
assert(text("SecondsLeft") == "5")
wait(2)
assert(text("SecondsLeft") == "3")
shot("warning")
click("StillHere")
wait(55)
assert(not visible("SecondsLeft"), "the count did not start again")
await("NewGameButton", 15)
