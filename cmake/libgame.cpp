// libgame.so is the whole of gamecore linked as one archive; this unit only gives the target a source.
