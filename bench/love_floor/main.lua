-- Presents the title's background with a line of text, 60 frames a second,
-- like kk_floor. The picture comes as an argument and the font from the
-- system's folder, both paths outside the game folder, so both are read with
-- plain io: LOVE's own file system sees only its game and save folders (given
-- a path outside them, newFont fails and LOVE shows its error screen instead).
--   love bench/love_floor PNG [FRAMES]
local picture, font, frames

local function bytesOf(path)
  local file = assert(io.open(path, "rb"))
  local bytes = file:read("*a")
  file:close()
  return bytes
end

function love.load(args)
  picture = love.graphics.newImage(love.image.newImageData(love.filesystem.newFileData(bytesOf(args[1]), "picture.png")))
  local dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  font = love.graphics.newFont(love.filesystem.newFileData(bytesOf(dejavu), "DejaVuSans.ttf"), 48)
  frames = tonumber(args[2] or "0")
end

function love.draw()
  love.graphics.draw(picture, 0, 0)
  love.graphics.setFont(font)
  love.graphics.printf("King's Key", 0, 1500, 1080, "center")
end

-- LOVE's own loop, paced at 60 frames a second as the game and kk_floor are.
function love.run()
  love.load(love.arg.parseGameArguments(arg))
  local step = 1 / 60
  local due = love.timer.getTime()
  local n = 0
  return function()
    love.event.pump()
    for name in love.event.poll() do
      if name == "quit" then return 0 end
    end
    love.graphics.origin()
    love.graphics.clear(0, 0, 0)
    love.draw()
    love.graphics.present()
    n = n + 1
    if frames > 0 and n >= frames then return 0 end
    due = due + step
    local now = love.timer.getTime()
    if due > now then love.timer.sleep(due - now) else due = now end
  end
end
