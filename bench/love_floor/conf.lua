-- The floor in LOVE: the same window, picture, font and frames as kk_floor,
-- with only the modules that takes.
function love.conf(t)
  t.identity = "kingskey-floor"
  t.window.title = "floor"
  t.window.width = 1080
  t.window.height = 1920
  t.window.vsync = 0
  t.modules.audio = false
  t.modules.sound = false
  t.modules.joystick = false
  t.modules.physics = false
  t.modules.touch = false
  t.modules.video = false
  t.modules.thread = false
  t.modules.math = false
  t.modules.mouse = false
  t.modules.keyboard = false
  t.modules.system = false
  t.modules.data = true
end
