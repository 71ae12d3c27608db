# Bakes the content folder into the assets folder with the baker, an executable target, in every build. The
# baker keeps a record of what it read and made beside the assets, and bakes again whenever an asset is
# missing, changed or not its own, or the content or the baker have changed; otherwise it does nothing.
function(zorp_bake_assets target baker content out)
    add_custom_target(${target} ALL
        COMMAND ${baker} --content ${content} --out ${out} --record ${out}.record
        COMMENT "Checking the baked assets"
        VERBATIM)
endfunction()
