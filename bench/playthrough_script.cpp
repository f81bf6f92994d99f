// Writes the perfect play-through, from the title through the escape and
// back to the title, as a script for `kingskey headless`, with a
// `screenshot` after every few commands so that each view on the way is
// drawn. bench/at_the_floor.sh plays it to measure a whole game's memory.
//     kk_playthrough_script SCREENSHOT_FILE > script.txt
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "harness.h"
#include "player.h"
#include "route.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kk_playthrough_script SCREENSHOT_FILE\n";
    return 2;
  }
  kk::test::TempDir dir;
  std::string script;
  {
    // On the authored scenes, so that every tap is one a player could make.
    kk::walk::Player p(dir.path(), kk::walk::Content::Scenes);
    kk::walk::playThrough(p);
    kk::walk::escapeToTheEnding(p);
    kk::walk::continueToTheTitle(p);
    if (p.scene() != "TitleScene") {
      std::cerr << "kk_playthrough_script: the play-through did not come back to the title\n";
      return 1;
    }
    script = p.script();
  }
  std::istringstream in(script);
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    std::cout << line << "\n";
    if (line.rfind("tap ", 0) == 0 && ++n % 4 == 0) std::cout << "screenshot " << argv[1] << "\n";
  }
  std::cout << "screenshot " << argv[1] << "\n";
  return 0;
}
